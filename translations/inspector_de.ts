<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ControlInspector</name>
    <message>
        <source>Control Inspector</source>
        <translation>Steuerelement-Inspektor</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>The type as four characters</source>
        <translation>Der Typ als vier Zeichen</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Gedrückt</translation>
    </message>
    <message>
        <source>Flags:</source>
        <translation>Flags:</translation>
    </message>
    <message>
        <source>Item ID:</source>
        <translation>Element-ID:</translation>
    </message>
    <message>
        <source>Bitmap on:</source>
        <translation>Bitmap ein:</translation>
    </message>
    <message>
        <source>off:</source>
        <translation>aus:</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>Rahmen:</translation>
    </message>
    <message>
        <source>Width and height</source>
        <translation>Breite und Höhe</translation>
    </message>
    <message>
        <source>Right and bottom edges</source>
        <translation>Rechte und untere Kante</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Type code</source>
        <translation>Typcode</translation>
    </message>
    <message>
        <source>Bitmap off</source>
        <translation>Bitmap aus</translation>
    </message>
</context>
<context>
    <name>DialogInspector</name>
    <message>
        <source>Dialog Inspector</source>
        <translation>Dialog-Inspektor</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Subgroup:</source>
        <translation>Untergruppe:</translation>
    </message>
    <message>
        <source>Version 1, 0 controls.</source>
        <translation>Version 1, 0 Steuerelemente.</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>Rahmen:</translation>
    </message>
    <message>
        <source>Width and height</source>
        <translation>Breite und Höhe</translation>
    </message>
    <message>
        <source>Right and bottom edges</source>
        <translation>Rechte und untere Kante</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>height</source>
        <translation>Höhe</translation>
    </message>
</context>
<context>
    <name>InspectorPanel</name>
    <message>
        <source>Inspector: No Selection</source>
        <translation>Inspektor: Keine Auswahl</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Keine Auswahl</translation>
    </message>
</context>
<context>
    <name>ZPInspector</name>
    <message>
        <source>Control Inspector</source>
        <translation>Steuerelement-Inspektor</translation>
    </message>
    <message>
        <source>Dialog Inspector</source>
        <translation>Dialog-Inspektor</translation>
    </message>
    <message>
        <source>Inspector: No Selection</source>
        <translation>Inspektor: Keine Auswahl</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>“%1” is not a number.</source>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>Every edge of the frame must lie within -32768 to 32767.</source>
        <translation>Jede Kante des Rahmens muss zwischen -32768 und 32767 liegen.</translation>
    </message>
    <message>
        <source>The width and height must be at least 1.</source>
        <translation>Breite und Höhe müssen mindestens 1 betragen.</translation>
    </message>
    <message>
        <source>The right and bottom edges must lie beyond the left and top.</source>
        <translation>Die rechte und die untere Kante müssen rechts bzw. unterhalb der linken und der oberen Kante liegen.</translation>
    </message>
    <message>
        <source>A type code is exactly four characters, or a number written as 0x and eight hex digits.</source>
        <translation>Ein Typcode besteht aus genau vier Zeichen oder aus einer Zahl, geschrieben als 0x und acht Hexadezimalziffern.</translation>
    </message>
    <message>
        <source>A type code cannot hold “%1”.</source>
        <translation>Ein Typcode kann „%1“ nicht enthalten.</translation>
    </message>
    <message>
        <source>Change Type</source>
        <translation>Typ ändern</translation>
    </message>
    <message>
        <source>Change Frame</source>
        <translation>Rahmen ändern</translation>
    </message>
    <message>
        <source>“%1” cannot be stored in a dialog file.</source>
        <translation>„%1“ kann nicht in einer Dialogdatei gespeichert werden.</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Text ändern</translation>
    </message>
    <message>
        <source>Change Pressed State</source>
        <translation>Gedrückt-Zustand ändern</translation>
    </message>
    <message>
        <source>Flags must be a whole number from 0 to 65535.</source>
        <translation>Flags müssen eine ganze Zahl von 0 bis 65535 sein.</translation>
    </message>
    <message>
        <source>Change Flags</source>
        <translation>Flags ändern</translation>
    </message>
    <message>
        <source>The item ID must be a whole number from -32768 to 32767.</source>
        <translation>Die Element-ID muss eine ganze Zahl von -32768 bis 32767 sein.</translation>
    </message>
    <message>
        <source>Change Item ID</source>
        <translation>Element-ID ändern</translation>
    </message>
    <message>
        <source>A bitmap ID must be a whole number from -32768 to 32767.</source>
        <translation>Eine Bitmap-ID muss eine ganze Zahl von -32768 bis 32767 sein.</translation>
    </message>
    <message>
        <source>Change Bitmap ID</source>
        <translation>Bitmap-ID ändern</translation>
    </message>
    <message>
        <source>Version %1, %2 controls.</source>
        <translation>Version %1, %2 Steuerelemente.</translation>
    </message>
    <message>
        <source>A tag name holds at most %1 characters.</source>
        <translation>Ein Tag-Name fasst höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>This dialog has no tag header to hold a name.</source>
        <translation>Dieser Dialog hat keinen Tag-Header, der einen Namen aufnehmen könnte.</translation>
    </message>
    <message>
        <source>Change Tag Name</source>
        <translation>Tag-Namen ändern</translation>
    </message>
    <message>
        <source>A subgroup code is exactly four characters, or a number written as 0x and eight hex digits, or empty.</source>
        <translation>Ein Untergruppencode besteht aus genau vier Zeichen oder aus einer Zahl, geschrieben als 0x und acht Hexadezimalziffern, oder er ist leer.</translation>
    </message>
    <message>
        <source>A subgroup code cannot hold “%1”.</source>
        <translation>Ein Untergruppencode kann „%1“ nicht enthalten.</translation>
    </message>
    <message>
        <source>Change Subgroup</source>
        <translation>Untergruppe ändern</translation>
    </message>
    <message>
        <source>Change Dialog Frame</source>
        <translation>Dialograhmen ändern</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Gemischt</translation>
    </message>
    <message>
        <source>%1 Controls</source>
        <translation>%1 Steuerelemente</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Pressed State</source>
        <translation>Gedrückt-Zustand</translation>
    </message>
    <message>
        <source>Several controls cannot take one item ID: select one control to change it.</source>
        <translation>Mehrere Steuerelemente können nicht dieselbe Element-ID haben: Wählen Sie ein einzelnes Steuerelement aus, um sie zu ändern.</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>Bitmap ID</source>
        <translation>Bitmap-ID</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Right Edge</source>
        <translation>Rechte Kante</translation>
    </message>
    <message>
        <source>Bottom Edge</source>
        <translation>Untere Kante</translation>
    </message>
    <message>
        <source>Change %1 of %2 Controls</source>
        <translation>%1 von %2 Steuerelementen ändern</translation>
    </message>
    <message>
        <source>Push Button</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>Text Field</source>
        <translation>Eingabefeld</translation>
    </message>
    <message>
        <source>Password Field</source>
        <translation>Passwortfeld</translation>
    </message>
    <message>
        <source>Number Stepper</source>
        <translation>Drehfeld</translation>
    </message>
    <message>
        <source>Static Text</source>
        <translation>Statischer Text</translation>
    </message>
    <message>
        <source>New Control</source>
        <translation>Neues Steuerelement</translation>
    </message>
</context>
</TS>
