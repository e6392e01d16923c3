<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>zervtag</name>
    <message>
        <source>print FILE as JSON on standard output</source>
        <translation>FILE als JSON auf der Standardausgabe ausgeben</translation>
    </message>
    <message>
        <source>One control per line, the same text for the same file (for diffs in git).
</source>
        <translation>Ein Steuerelement pro Zeile, derselbe Text für dieselbe Datei (für Diffs in git).
</translation>
    </message>
    <message>
        <source>write the dialog tag file that JSON describes to OUT</source>
        <translation>die Dialog-Tag-Datei, die JSON beschreibt, nach OUT schreiben</translation>
    </message>
    <message>
        <source>Nothing is written unless the whole description is valid, and then all at once;
an error names its place, e.g. controls[3].item_id.
</source>
        <translation>Geschrieben wird nur, wenn die ganze Beschreibung gültig ist, und dann alles auf einmal;
ein Fehler nennt seine Stelle, z. B. controls[3].item_id.
</translation>
    </message>
    <message>
        <source>say whether each FILE loads</source>
        <translation>angeben, ob sich jede FILE laden lässt</translation>
    </message>
    <message>
        <source>list the problems a game would show instead</source>
        <translation>stattdessen die Probleme auflisten, die ein Spiel zeigen würde</translation>
    </message>
    <message>
        <source>Prints &quot;FILE: ok&quot; or &quot;FILE: &quot; and why it cannot be loaded.
With --lint, one line per problem, FILE: controls[N] (item_id ID): what: a
control wholly or partly outside the dialog, with no area, on exactly the bounds
of another or with another&apos;s item ID; a button or static text without text; a
stored control count that differs from the list.
</source>
        <translation>Gibt &quot;FILE: ok&quot; aus oder &quot;FILE: &quot; und warum sie sich nicht laden lässt.
Mit --lint eine Zeile pro Problem, FILE: controls[N] (item_id ID): was: ein
Steuerelement ganz oder teilweise außerhalb des Dialogs, ohne Fläche, genau auf den
Grenzen eines anderen oder mit der Element-ID eines anderen; eine Schaltfläche oder
ein statischer Text ohne Text; eine gespeicherte Steuerelementanzahl, die von der
Liste abweicht.
</translation>
    </message>
    <message>
        <source>draw the dialog as the editor&apos;s canvas shows it</source>
        <translation>den Dialog so zeichnen, wie ihn die Arbeitsfläche des Editors zeigt</translation>
    </message>
    <message>
        <source>png, jpg, bmp, ... (default: OUT&apos;s extension, else png)</source>
        <translation>png, jpg, bmp, ... (Vorgabe: die Endung von OUT, sonst png)</translation>
    </message>
    <message>
        <source>The picture&apos;s format is OUT&apos;s extension or --format: png, or another that Qt can
write (jpg, bmp, ppm, ...). An OUT without extension, &apos;-&apos; among them, gets png.
</source>
        <translation>Das Format des Bildes ist die Endung von OUT oder --format: png oder ein anderes, das
Qt schreiben kann (jpg, bmp, ppm, ...). Ein OUT ohne Endung, auch &apos;-&apos;, erhält png.
</translation>
    </message>
    <message>
        <source>say what changed from A to B, field by field</source>
        <translation>Feld für Feld angeben, was sich von A zu B geändert hat</translation>
    </message>
    <message>
        <source>print nothing; the exit status tells</source>
        <translation>nichts ausgeben; der Exit-Status sagt es</translation>
    </message>
    <message>
        <source>One line per change. Exits 0 when the files are the same, 1 when they differ,
2 when one cannot be loaded.
</source>
        <translation>Eine Zeile pro Änderung. Endet mit 0, wenn die Dateien gleich sind, mit 1, wenn sie
sich unterscheiden, mit 2, wenn sich eine nicht laden lässt.
</translation>
    </message>
    <message>
        <source>Usage: %1
</source>
        <translation>Aufruf: %1
</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos; for more information.
</source>
        <translation>Weitere Informationen mit &apos;%1&apos;.
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>no file to %1</source>
        <translation>keine Datei für %1</translation>
    </message>
    <message>
        <source>wrong number of arguments for &apos;%1&apos;</source>
        <translation>falsche Anzahl von Argumenten für &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>kann nicht auf die Standardausgabe schreiben</translation>
    </message>
    <message>
        <source>bytes that are not part of the dialog differ (between the header and the dialog record, or after the last text)</source>
        <translation>Bytes, die nicht zum Dialog gehören, unterscheiden sich (zwischen dem Kopf und dem Dialogdatensatz oder nach dem letzten Text)</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1: the dialog is %2 x %3, which has no picture to draw</source>
        <translation>%1: der Dialog ist %2 x %3 groß, davon gibt es kein Bild zu zeichnen</translation>
    </message>
    <message>
        <source>%1: the picture could not be made</source>
        <translation>%1: das Bild konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>diese Hilfe ausgeben und beenden</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>die Version ausgeben und beenden</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>Option &apos;%1&apos; nimmt keinen Wert</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value (%2)</source>
        <translation>Option &apos;%1&apos; braucht einen Wert (%2)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a command</source>
        <translation>Option &apos;%1&apos; braucht einen Befehl</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no option &apos;%2&apos;</source>
        <translation>&apos;%1&apos; hat keine Option &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Usage: zervtag COMMAND [OPTION]... ARGUMENT...
       zervtag [COMMAND] --help | --version

Reads, checks and writes the dialog tag files (&apos;zerv&apos; and &apos;zrv2&apos;) of the
Zerv dialog editor.

Commands:
</source>
        <translation>Aufruf: zervtag COMMAND [OPTION]... ARGUMENT...
        zervtag [COMMAND] --help | --version

Liest, prüft und schreibt die Dialog-Tag-Dateien (&apos;zerv&apos; und &apos;zrv2&apos;) des
Zerv Dialog Editors.

Befehle:
</translation>
    </message>
    <message>
        <source>
Options may stand anywhere; &apos;--&apos; ends them. Every file may be &apos;-&apos;, standard
input or standard output, and pipes such as /dev/stdin or &lt;(...) are read.
&apos;zervtag COMMAND --help&apos; tells more of each command.

JSON shape (zervtag export prints it, zervtag import reads it):
</source>
        <translation>
Optionen dürfen überall stehen; &apos;--&apos; beendet sie. Jede Datei darf &apos;-&apos; sein, die
Standardeingabe oder -ausgabe, und Pipes wie /dev/stdin oder &lt;(...) werden gelesen.
&apos;zervtag COMMAND --help&apos; sagt mehr über jeden Befehl.

Form des JSON (zervtag export gibt es aus, zervtag import liest es):
</translation>
    </message>
    <message>
        <source>
Exit status: 0 success, 1 an input cannot be loaded or an output cannot be
written, 2 usage error. diff exits as diff(1) does: 0 the files are the same,
1 they differ, 2 usage error or a file cannot be loaded. check --lint: 0 no
problems, 1 problems found, 2 usage error or a file cannot be loaded.

Readable diffs in git (export prints one control per line):
</source>
        <translation>
Exit-Status: 0 Erfolg, 1 eine Eingabe lässt sich nicht laden oder eine Ausgabe nicht
schreiben, 2 Aufruffehler. diff endet wie diff(1): 0 die Dateien sind gleich,
1 sie unterscheiden sich, 2 Aufruffehler oder eine Datei lässt sich nicht laden.
check --lint: 0 keine Probleme, 1 Probleme gefunden, 2 Aufruffehler oder eine
Datei lässt sich nicht laden.

Lesbare Diffs in git (export gibt ein Steuerelement pro Zeile aus):
</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Optionen:
</translation>
    </message>
    <message>
        <source>The file is %1 bytes long, more than the JSON of a dialog tag file can be (at most %2 bytes, for a file of the largest size, %3 bytes).</source>
        <translation>Die Datei ist %1 Byte lang, länger als das JSON einer Dialog-Tag-Datei sein kann (höchstens %2 Byte, für eine Datei der größten Größe, %3 Byte).</translation>
    </message>
    <message>
        <source>the extension &apos;%1&apos; is no picture format that can be written; name one with --format (%2)</source>
        <translation>die Endung &apos;%1&apos; ist kein Bildformat, das geschrieben werden kann; nennen Sie eines mit --format (%2)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no picture format that can be written (%2)</source>
        <translation>&apos;%1&apos; ist kein Bildformat, das geschrieben werden kann (%2)</translation>
    </message>
</context>
</TS>
