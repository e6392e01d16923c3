<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ZPFileIO</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>mehr als %1</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The file cannot be written</source>
        <translation>Die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Could not create a temporary file beside the file</source>
        <translation>Neben der Datei konnte keine temporäre Datei angelegt werden</translation>
    </message>
    <message>
        <source>Could not make the new file private</source>
        <translation>Die neue Datei konnte nicht privat gemacht werden</translation>
    </message>
    <message>
        <source>Could not give the new file the old one&apos;s permissions</source>
        <translation>Die neue Datei konnte nicht die Zugriffsrechte der alten erhalten</translation>
    </message>
    <message>
        <source>Could not write the data</source>
        <translation>Die Daten konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Could not finish writing and replace the file</source>
        <translation>Das Schreiben konnte nicht abgeschlossen und die Datei nicht ersetzt werden</translation>
    </message>
    <message>
        <source>No program is reading from the pipe</source>
        <translation>Kein Programm liest aus der Pipe</translation>
    </message>
    <message>
        <source>Could not open the file for writing</source>
        <translation>Die Datei konnte nicht zum Schreiben geöffnet werden</translation>
    </message>
    <message>
        <source>The file is %1 bytes long, more than a dialog tag file can be.</source>
        <translation>Die Datei ist %1 Byte lang, länger als eine Dialog-Tag-Datei sein kann.</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>Could not look at the file</source>
        <translation>Die Datei konnte nicht untersucht werden</translation>
    </message>
    <message>
        <source>The path is a link that leads round in a loop; it is left as it is</source>
        <translation>Der Pfad ist ein Link, der im Kreis führt; er bleibt, wie er ist</translation>
    </message>
    <message>
        <source>The path is a link to a file that does not exist; it is left as it is</source>
        <translation>Der Pfad ist ein Link auf eine Datei, die es nicht gibt; er bleibt, wie er ist</translation>
    </message>
    <message>
        <source>The path is a folder, not a file</source>
        <translation>Der Pfad ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>The path is a device or a socket, not a file; it is left as it is</source>
        <translation>Der Pfad ist ein Gerät oder ein Socket, keine Datei; er bleibt, wie er ist</translation>
    </message>
</context>
</TS>
