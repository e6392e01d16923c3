<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ZPControlOrder</name>
    <message>
        <source>Bring to Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Eine Ebene nach vorne</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Eine Ebene nach hinten</translation>
    </message>
</context>
<context>
    <name>ZPEditCommands</name>
    <message>
        <source>%1 Control</source>
        <translation>%1 (Steuerelement)</translation>
    </message>
    <message>
        <source>%1 %2 Controls</source>
        <translation>%1 (%2 Steuerelemente)</translation>
    </message>
</context>
</TS>
