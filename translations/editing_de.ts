<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ZPEditCommands</name>
    <message>
        <source>%1 Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 Controls</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
