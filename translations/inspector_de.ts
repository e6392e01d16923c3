<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ControlInspector</name>
    <message>
        <source>Control Inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The type as four characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flags:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap on:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width and height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right and bottom edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogInspector</name>
    <message>
        <source>Dialog Inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subgroup:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1, 0 controls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width and height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right and bottom edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InspectorPanel</name>
    <message>
        <source>Inspector: No Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZPInspector</name>
    <message>
        <source>Control Inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog Inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspector: No Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every edge of the frame must lie within -32768 to 32767.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The width and height must be at least 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The right and bottom edges must lie beyond the left and top.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A type code is exactly four characters, or a number written as 0x and eight hex digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A type code cannot hold “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” cannot be stored in a dialog file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Pressed State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flags must be a whole number from 0 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The item ID must be a whole number from -32768 to 32767.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Item ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bitmap ID must be a whole number from -32768 to 32767.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Bitmap ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1, %2 controls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tag name holds at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This dialog has no tag header to hold a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Tag Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A subgroup code is exactly four characters, or a number written as 0x and eight hex digits, or empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A subgroup code cannot hold “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Subgroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Dialog Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressed State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several controls cannot take one item ID: select one control to change it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change %1 of %2 Controls</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
