<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ZPDialogProblems</name>
    <message>
        <source>left</source>
        <comment>past its … edge</comment>
        <translation>linken</translation>
    </message>
    <message>
        <source>top</source>
        <comment>past its … edge</comment>
        <translation>oberen</translation>
    </message>
    <message>
        <source>right</source>
        <comment>past its … edge</comment>
        <translation>rechten</translation>
    </message>
    <message>
        <source>bottom</source>
        <comment>past its … edge</comment>
        <translation>unteren</translation>
    </message>
    <message>
        <source>%1 edge</source>
        <translation>%1 Rand</translation>
    </message>
    <message>
        <source>%1 edges</source>
        <translation>%1 Rand</translation>
    </message>
    <message>
        <source>lies wholly outside the dialog</source>
        <translation>liegt ganz außerhalb des Dialogs</translation>
    </message>
    <message>
        <source>lies partly outside the dialog (past its %1)</source>
        <translation>liegt teilweise außerhalb des Dialogs (über seinen %1 hinaus)</translation>
    </message>
    <message>
        <source>has no area (width %1, height %2)</source>
        <translation>hat keine Fläche (Breite %1, Höhe %2)</translation>
    </message>
    <message>
        <source>has the same item ID as %1</source>
        <translation>hat dieselbe Element-ID wie %1</translation>
    </message>
    <message>
        <source>is a button with no text</source>
        <translation>ist eine Schaltfläche ohne Text</translation>
    </message>
    <message>
        <source>is a static text with no text</source>
        <translation>ist ein statischer Text ohne Text</translation>
    </message>
    <message>
        <source>lies exactly on %1</source>
        <translation>liegt genau auf %1</translation>
    </message>
    <message>
        <source>stores a control count of %1 but lists %2 controls</source>
        <translation>speichert eine Anzahl von %1 Steuerelementen, führt aber %2 Steuerelemente auf</translation>
    </message>
    <message>
        <source>has a problem</source>
        <translation>hat ein Problem</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ZPTagDiff</name>
    <message>
        <source>removed %1: %2</source>
        <translation>entfernt %1: %2</translation>
    </message>
    <message>
        <source>added %1: %2</source>
        <translation>hinzugefügt %1: %2</translation>
    </message>
    <message>
        <source>controls: order changed</source>
        <translation>controls: Reihenfolge geändert</translation>
    </message>
</context>
<context>
    <name>ZPTagFile</name>
    <message>
        <source>the text of control %1 has a NUL character, which the file&apos;s 8-bit text encoding cannot store</source>
        <translation>der Text von Steuerelement %1 enthält ein NUL-Zeichen, das die 8-Bit-Textkodierung der Datei nicht speichern kann</translation>
    </message>
    <message>
        <source>the text of control %1 has bytes that are not valid UTF-8, which the file&apos;s 8-bit text encoding cannot store</source>
        <translation>der Text von Steuerelement %1 enthält Bytes, die kein gültiges UTF-8 sind und die die 8-Bit-Textkodierung der Datei nicht speichern kann</translation>
    </message>
    <message>
        <source>the text of control %1 has the character %2, which the file&apos;s 8-bit text encoding cannot store</source>
        <translation>der Text von Steuerelement %1 enthält das Zeichen %2, das die 8-Bit-Textkodierung der Datei nicht speichern kann</translation>
    </message>
    <message>
        <source>the file is %1 bytes long, too short for the 64-byte tag header</source>
        <translation>die Datei ist %1 Byte lang, zu kurz für den 64 Byte langen Tag-Kopf</translation>
    </message>
    <message>
        <source>the signature at offset 60 is %1 (%2), not &apos;zerv&apos; or &apos;zrv2&apos;</source>
        <translation>die Signatur an Offset 60 ist %1 (%2), nicht &apos;zerv&apos; oder &apos;zrv2&apos;</translation>
    </message>
    <message>
        <source>the dialog record offset %1 (header offset %2) leaves no room for the 12-byte dialog record in a %3-byte file</source>
        <translation>der Offset %1 des Dialogdatensatzes (Kopf-Offset %2) lässt in einer %3 Byte langen Datei keinen Platz für den 12 Byte langen Dialogdatensatz</translation>
    </message>
    <message>
        <source>the file ends inside control record %1 of %2 (offset %3)</source>
        <translation>die Datei endet innerhalb von Steuerelement-Datensatz %1 von %2 (Offset %3)</translation>
    </message>
    <message>
        <source>text %1 of %2 (offset %3) has no terminating NUL before the end of the file</source>
        <translation>Text %1 von %2 (Offset %3) hat vor dem Ende der Datei kein abschließendes NUL</translation>
    </message>
    <message>
        <source>the document was not loaded from a dialog tag file, so it has no header to write</source>
        <translation>das Dokument wurde nicht aus einer Dialog-Tag-Datei geladen und hat daher keinen Kopf zum Schreiben</translation>
    </message>
</context>
<context>
    <name>ZPTagJson</name>
    <message>
        <source>the key &quot;%1&quot; appears more than once</source>
        <translation>der Schlüssel &quot;%1&quot; kommt mehr als einmal vor</translation>
    </message>
    <message>
        <source>%1 is half of a UTF-16 surrogate pair without its other half, not a character</source>
        <translation>%1 ist die Hälfte eines UTF-16-Surrogatpaars ohne die andere Hälfte, kein Zeichen</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>ein Wahrheitswert</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>eine Zeichenkette</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>ein Array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>expected an object, found %1</source>
        <translation>Objekt erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is missing</source>
        <translation>der Schlüssel &quot;%1&quot; fehlt</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>unbekannter Schlüssel</translation>
    </message>
    <message>
        <source>expected an integer, found %1</source>
        <translation>ganze Zahl erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>%1 is not an integer</source>
        <translation>%1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 is out of range %2..%3</source>
        <translation>%1 liegt außerhalb des Bereichs %2..%3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not four printable ASCII characters (use the code&apos;s number instead)</source>
        <translation>&quot;%1&quot; sind nicht vier druckbare ASCII-Zeichen (verwenden Sie stattdessen die Zahl des Codes)</translation>
    </message>
    <message>
        <source>expected four characters or an integer, found %1</source>
        <translation>vier Zeichen oder eine ganze Zahl erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>expected a string, found %1</source>
        <translation>Zeichenkette erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>contains a NUL character, which ends a stored text</source>
        <translation>enthält ein NUL-Zeichen, das einen gespeicherten Text beendet</translation>
    </message>
    <message>
        <source>the character %1 is not in the files&apos; 8-bit encoding (Mac OS Roman)</source>
        <translation>das Zeichen %1 ist nicht in der 8-Bit-Kodierung der Dateien (Mac OS Roman) enthalten</translation>
    </message>
    <message>
        <source>expected %1 hex digits (the %2 header bytes), found %3 characters</source>
        <translation>%1 Hexadezimalziffern erwartet (die %2 Bytes des Kopfs), %3 Zeichen gefunden</translation>
    </message>
    <message>
        <source>character %1 is not a hex digit</source>
        <translation>Zeichen %1 ist keine Hexadezimalziffer</translation>
    </message>
    <message>
        <source>the signature in bytes 60..63 is %1, not &apos;zerv&apos; or &apos;zrv2&apos;</source>
        <translation>die Signatur in den Bytes 60..63 ist %1, nicht &apos;zerv&apos; oder &apos;zrv2&apos;</translation>
    </message>
    <message>
        <source>expected an array of two integers, found %1</source>
        <translation>Array aus zwei ganzen Zahlen erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>not valid JSON at %1: %2</source>
        <translation>kein gültiges JSON bei %1: %2</translation>
    </message>
    <message>
        <source>expected an array, found %1</source>
        <translation>Array erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>%1 controls, more than the %2 a dialog can hold</source>
        <translation>%1 Steuerelemente, mehr als die %2, die ein Dialog fassen kann</translation>
    </message>
    <message>
        <source>%1 bytes long, more than the %2 a name can hold</source>
        <translation>%1 Byte lang, mehr als die %2, die ein Name fassen kann</translation>
    </message>
    <message>
        <source>cannot be stored</source>
        <translation>kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>%1 does not match the header&apos;s signature &apos;%2&apos;, which gives %3</source>
        <translation>%1 passt nicht zur Signatur &apos;%2&apos; des Kopfs, die %3 ergibt</translation>
    </message>
    <message>
        <source>%1 controls, more than the %2 a file can hold</source>
        <translation>%1 Steuerelemente, mehr als die %2, die eine Datei fassen kann</translation>
    </message>
    <message>
        <source>%1 does not match the number of controls, %2</source>
        <translation>%1 passt nicht zur Anzahl der Steuerelemente, %2</translation>
    </message>
</context>
</TS>
