<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ZPAboutText</name>
    <message>
        <source>&lt;h3&gt;Zerv Dialog Editor %1&lt;/h3&gt;&lt;p&gt;Opens the dialog tag files (&apos;zerv&apos; and &apos;zrv2&apos;) of the game, shows their controls on a canvas, and saves them back byte for byte where nothing changed.&lt;/p&gt;&lt;p&gt;Free software under the MIT License.&lt;/p&gt;&lt;p&gt;Uses Qt %2.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZPCanvasStatus</name>
    <message>
        <source>X %1  Y %2  W %3  H %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointer %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n controls selected</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZPControlClipboard</name>
    <message>
        <source>The clipboard holds no controls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no controls to paste (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds an empty list of controls.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZPControlListModel</name>
    <message>
        <source>Controls</source>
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
</context>
<context>
    <name>ZPControlListPane</name>
    <message>
        <source>Move in List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZPDialogContents</name>
    <message>
        <source>Dialog canvas</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZPDialogDocumentWindows</name>
    <message>
        <source>The dialog cannot be that large: its right or bottom edge would leave the range a dialog tag file can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize Dialog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZPDialogHeirarchy</name>
    <message>
        <source>Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search ID, type or text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search controls</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZPDialogSizeGrip</name>
    <message>
        <source>Drag to resize the dialog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZPKeyboardShortcuts</name>
    <message>
        <source>Canvas: add a control to the selection or take it out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZPMessageBar</name>
    <message>
        <source>Close this message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZPProblemsList</name>
    <message>
        <source>Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No dialog is being worked on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 problem a game would show:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 problems a game would show:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZPProblemsListModel</name>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZPWorkspaceWindow</name>
    <message>
        <source>Open a dialog tag file with File ▸ Open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZPZervDialogEditorApplicationController</name>
    <message>
        <source>Show &amp;Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Snap to Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart G&amp;uides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid S&amp;tep…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units between grid lines (%1 to %2):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window &amp;Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dup&amp;licate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Separate Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single &amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog tag files (*.zerv *.zrv2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Zerv Dialog Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Zerv Dialog Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new dialog could be made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZPZervDialogEditorDocument</name>
    <message>
        <source> — Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Left Edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Right Edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Top Edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Bottom Edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Horizontal Centres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Vertical Centres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Same Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Same Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Same Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre Horizontally in Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre Vertically in Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was arranged: a control would leave the range of coordinates a dialog tag file can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The middle of the dialog is so far out that a new control&apos;s edges would leave the range a dialog tag file can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That place is so far out that a new control&apos;s edges would leave the range a dialog tag file can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No control can be added to “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dialog tag file holds at most %1 controls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied 1 control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied %1 controls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no controls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was pasted: a dialog tag file holds at most %1 controls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was pasted: a control would leave the range of coordinates a dialog tag file can hold.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
