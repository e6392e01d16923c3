<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ZPAboutText</name>
    <message>
        <source>&lt;h3&gt;Zerv Dialog Editor %1&lt;/h3&gt;&lt;p&gt;Opens the dialog tag files (&apos;zerv&apos; and &apos;zrv2&apos;) of the game, shows their controls on a canvas, and saves them back byte for byte where nothing changed.&lt;/p&gt;&lt;p&gt;Free software under the MIT License.&lt;/p&gt;&lt;p&gt;Uses Qt %2.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Zerv Dialog Editor %1&lt;/h3&gt;&lt;p&gt;Öffnet die Dialog-Tag-Dateien (&apos;zerv&apos; und &apos;zrv2&apos;) des Spiels, zeigt ihre Steuerelemente auf einer Arbeitsfläche und speichert sie Byte für Byte unverändert zurück, wo sich nichts geändert hat.&lt;/p&gt;&lt;p&gt;Freie Software unter der MIT-Lizenz.&lt;/p&gt;&lt;p&gt;Verwendet Qt %2.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ZPCanvasStatus</name>
    <message>
        <source>X %1  Y %2  W %3  H %4</source>
        <translation>X %1  Y %2  B %3  H %4</translation>
    </message>
    <message>
        <source>Pointer %1, %2</source>
        <translation>Zeiger %1, %2</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Keine Auswahl</translation>
    </message>
    <message numerus="yes">
        <source>%n controls selected</source>
        <translation>
            <numerusform>%n Steuerelement ausgewählt</numerusform>
            <numerusform>%n Steuerelemente ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>ZPControlAccessibility</name>
    <message>
        <source>Button</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>Eingabefeld</translation>
    </message>
    <message>
        <source>Password field</source>
        <translation>Passwortfeld</translation>
    </message>
    <message>
        <source>Number stepper</source>
        <translation>Drehfeld</translation>
    </message>
    <message>
        <source>Static text</source>
        <translation>Statischer Text</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ZPControlClipboard</name>
    <message>
        <source>The clipboard holds no controls.</source>
        <translation>Die Zwischenablage enthält keine Steuerelemente.</translation>
    </message>
    <message>
        <source>The clipboard holds no controls to paste (%1).</source>
        <translation>Die Zwischenablage enthält keine einfügbaren Steuerelemente (%1).</translation>
    </message>
    <message>
        <source>The clipboard holds an empty list of controls.</source>
        <translation>Die Zwischenablage enthält eine leere Liste von Steuerelementen.</translation>
    </message>
</context>
<context>
    <name>ZPControlListModel</name>
    <message>
        <source>Controls</source>
        <translation>Steuerelemente</translation>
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
        <source>Control ID: %1</source>
        <translation>Steuerelement-ID: %1</translation>
    </message>
    <message>
        <source>Dialog: %1</source>
        <translation>Dialog: %1</translation>
    </message>
</context>
<context>
    <name>ZPControlListPane</name>
    <message>
        <source>Move in List</source>
        <translation>In der Liste verschieben</translation>
    </message>
</context>
<context>
    <name>ZPDialogContents</name>
    <message>
        <source>Dialog canvas</source>
        <translation>Dialog-Arbeitsfläche</translation>
    </message>
</context>
<context>
    <name>ZPDialogDocumentWindows</name>
    <message>
        <source>The dialog cannot be that large: its right or bottom edge would leave the range a dialog tag file can hold.</source>
        <translation>Der Dialog kann nicht so groß werden: Sein rechter oder unterer Rand würde den Bereich verlassen, den eine Dialog-Tag-Datei fassen kann.</translation>
    </message>
    <message>
        <source>Resize Dialog</source>
        <translation>Dialoggröße ändern</translation>
    </message>
</context>
<context>
    <name>ZPDialogHeirarchy</name>
    <message>
        <source>Controls</source>
        <translation>Steuerelemente</translation>
    </message>
    <message>
        <source>Search ID, type or text</source>
        <translation>ID, Typ oder Text suchen</translation>
    </message>
    <message>
        <source>Search controls</source>
        <translation>Steuerelemente durchsuchen</translation>
    </message>
</context>
<context>
    <name>ZPDialogSizeGrip</name>
    <message>
        <source>Drag to resize the dialog</source>
        <translation>Ziehen, um die Größe des Dialogs zu ändern</translation>
    </message>
    <message>
        <source>Dialog size</source>
        <translation>Dialoggröße</translation>
    </message>
</context>
<context>
    <name>ZPEditorCommandLine</name>
    <message>
        <source>Edits the dialog tag files (&apos;zerv&apos; and &apos;zrv2&apos;) of the game.</source>
        <translation>Bearbeitet die Dialog-Tag-Dateien (&apos;zerv&apos; und &apos;zrv2&apos;) des Spiels.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Dialog tag files to open.</source>
        <translation>Die zu öffnenden Dialog-Tag-Dateien.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[DATEI...]</translation>
    </message>
    <message>
        <source>Start a separate editor instead of handing the files to the running one.</source>
        <translation>Einen eigenen Editor starten, statt die Dateien an den laufenden zu übergeben.</translation>
    </message>
</context>
<context>
    <name>ZPInstanceHandover</name>
    <message>
        <source>Later launches cannot hand their files to this editor: no socket at %1</source>
        <translation>Spätere Starts können ihre Dateien nicht an diesen Editor übergeben: kein Socket unter %1</translation>
    </message>
</context>
<context>
    <name>ZPKeyboardShortcuts</name>
    <message>
        <source>Canvas: add a control to the selection or take it out</source>
        <translation>Arbeitsfläche: ein Steuerelement zur Auswahl hinzufügen oder daraus entfernen</translation>
    </message>
    <message>
        <source>Ctrl+click</source>
        <translation>Strg+Klick</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>Canvas: move the selection by one pixel</source>
        <translation>Arbeitsfläche: die Auswahl um ein Pixel verschieben</translation>
    </message>
    <message>
        <source>Canvas: move the selection by ten pixels</source>
        <translation>Arbeitsfläche: die Auswahl um zehn Pixel verschieben</translation>
    </message>
    <message>
        <source>Canvas: delete the selection</source>
        <translation>Arbeitsfläche: die Auswahl löschen</translation>
    </message>
    <message>
        <source>Canvas: select the next control of the list</source>
        <translation>Arbeitsfläche: das nächste Steuerelement der Liste auswählen</translation>
    </message>
    <message>
        <source>Canvas: select the previous control of the list</source>
        <translation>Arbeitsfläche: das vorige Steuerelement der Liste auswählen</translation>
    </message>
    <message>
        <source>Canvas: deselect everything</source>
        <translation>Arbeitsfläche: die Auswahl aufheben</translation>
    </message>
    <message>
        <source>Canvas: zoom in or out around the pointer</source>
        <translation>Arbeitsfläche: um den Zeiger herum vergrößern oder verkleinern</translation>
    </message>
    <message>
        <source>Ctrl+wheel</source>
        <translation>Strg+Mausrad</translation>
    </message>
    <message>
        <source>Canvas: drag without snapping to smart guides</source>
        <translation>Arbeitsfläche: ziehen, ohne an intelligenten Hilfslinien einzurasten</translation>
    </message>
    <message>
        <source>Alt+drag</source>
        <translation>Alt+Ziehen</translation>
    </message>
    <message>
        <source>Inspector: write the field</source>
        <translation>Inspektor: das Feld übernehmen</translation>
    </message>
    <message>
        <source>Inspector: add or take 1 in a number field</source>
        <translation>Inspektor: in einem Zahlenfeld 1 addieren oder abziehen</translation>
    </message>
    <message>
        <source>Inspector: add or take 10 in a number field</source>
        <translation>Inspektor: in einem Zahlenfeld 10 addieren oder abziehen</translation>
    </message>
    <message>
        <source>Inspector: step the focused number field</source>
        <translation>Inspektor: das Zahlenfeld mit dem Fokus schrittweise ändern</translation>
    </message>
    <message>
        <source>wheel</source>
        <translation>Mausrad</translation>
    </message>
</context>
<context>
    <name>ZPMessageBar</name>
    <message>
        <source>Close this message</source>
        <translation>Diese Meldung schließen</translation>
    </message>
    <message>
        <source>Close message</source>
        <translation>Meldung schließen</translation>
    </message>
</context>
<context>
    <name>ZPProblemsList</name>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>No dialog is being worked on.</source>
        <translation>Es wird an keinem Dialog gearbeitet.</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
    <message>
        <source>1 problem a game would show:</source>
        <translation>1 Problem, das ein Spiel zeigen würde:</translation>
    </message>
    <message>
        <source>%1 problems a game would show:</source>
        <translation>%1 Probleme, die ein Spiel zeigen würde:</translation>
    </message>
</context>
<context>
    <name>ZPProblemsListModel</name>
    <message>
        <source>Control</source>
        <translation>Steuerelement</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
</context>
<context>
    <name>ZPWorkspaceWindow</name>
    <message>
        <source>Open a dialog tag file with File ▸ Open.</source>
        <translation>Öffnen Sie eine Dialog-Tag-Datei mit Datei ▸ Öffnen.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerelemente</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspektor</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
</context>
<context>
    <name>ZPZervDialogEditorApplicationController</name>
    <message>
        <source>Show &amp;Grid</source>
        <translation>&amp;Raster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Snap to Grid</source>
        <translation>Am Raster &amp;einrasten</translation>
    </message>
    <message>
        <source>Smart G&amp;uides</source>
        <translation>&amp;Intelligente Hilfslinien</translation>
    </message>
    <message>
        <source>Grid S&amp;tep…</source>
        <translation>Raster&amp;abstand …</translation>
    </message>
    <message>
        <source>Grid Step</source>
        <translation>Rasterabstand</translation>
    </message>
    <message>
        <source>Units between grid lines (%1 to %2):</source>
        <translation>Einheiten zwischen den Rasterlinien (%1 bis %2):</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>In Fenster ein&amp;passen</translation>
    </message>
    <message>
        <source>&amp;Problems</source>
        <translation>Pro&amp;bleme</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Window &amp;Layout</source>
        <translation>&amp;Fensteranordnung</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>An&amp;ordnen</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Anordnen</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspektor</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>New Control</source>
        <translation>Neues Steuerelement</translation>
    </message>
    <message>
        <source>Dialog Properties</source>
        <translation>Dialogeigenschaften</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Dup&amp;licate</source>
        <translation>D&amp;uplizieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles au&amp;swählen</translation>
    </message>
    <message>
        <source>&amp;New Control</source>
        <translation>&amp;Neues Steuerelement</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>&amp;Separate Windows</source>
        <translation>&amp;Getrennte Fenster</translation>
    </message>
    <message>
        <source>Single &amp;Window</source>
        <translation>&amp;Ein Fenster</translation>
    </message>
    <message>
        <source>Dialog tag files (*.zerv *.zrv2)</source>
        <translation>Dialog-Tag-Dateien (*.zerv *.zrv2)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>Auf gespeicherte &amp;Version zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Show &amp;Inspector</source>
        <translation>&amp;Inspektor anzeigen</translation>
    </message>
    <message>
        <source>&amp;About Zerv Dialog Editor</source>
        <translation>&amp;Über Zerv Dialog Editor</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Menü leeren</translation>
    </message>
    <message>
        <source>About Zerv Dialog Editor</source>
        <translation>Über Zerv Dialog Editor</translation>
    </message>
    <message>
        <source>No new dialog could be made.</source>
        <translation>Es konnte kein neuer Dialog angelegt werden.</translation>
    </message>
</context>
<context>
    <name>ZPZervDialogEditorDocument</name>
    <message>
        <source> — Controls</source>
        <translation> — Steuerelemente</translation>
    </message>
    <message>
        <source>Align Left Edges</source>
        <translation>Linke Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align Right Edges</source>
        <translation>Rechte Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align Top Edges</source>
        <translation>Obere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align Bottom Edges</source>
        <translation>Untere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align Horizontal Centres</source>
        <translation>Horizontale Mitten ausrichten</translation>
    </message>
    <message>
        <source>Align Vertical Centres</source>
        <translation>Vertikale Mitten ausrichten</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Horizontal verteilen</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Vertikal verteilen</translation>
    </message>
    <message>
        <source>Make Same Width</source>
        <translation>Gleiche Breite</translation>
    </message>
    <message>
        <source>Make Same Height</source>
        <translation>Gleiche Höhe</translation>
    </message>
    <message>
        <source>Make Same Size</source>
        <translation>Gleiche Größe</translation>
    </message>
    <message>
        <source>Centre Horizontally in Dialog</source>
        <translation>Im Dialog horizontal zentrieren</translation>
    </message>
    <message>
        <source>Centre Vertically in Dialog</source>
        <translation>Im Dialog vertikal zentrieren</translation>
    </message>
    <message>
        <source>Nothing was arranged: a control would leave the range of coordinates a dialog tag file can hold.</source>
        <translation>Nichts wurde angeordnet: Ein Steuerelement würde den Koordinatenbereich verlassen, den eine Dialog-Tag-Datei fassen kann.</translation>
    </message>
    <message>
        <source>The middle of the dialog is so far out that a new control&apos;s edges would leave the range a dialog tag file can hold.</source>
        <translation>Die Mitte des Dialogs liegt so weit außen, dass die Kanten eines neuen Steuerelements den Bereich verlassen würden, den eine Dialog-Tag-Datei fassen kann.</translation>
    </message>
    <message>
        <source>That place is so far out that a new control&apos;s edges would leave the range a dialog tag file can hold.</source>
        <translation>Diese Stelle liegt so weit außen, dass die Kanten eines neuen Steuerelements den Bereich verlassen würden, den eine Dialog-Tag-Datei fassen kann.</translation>
    </message>
    <message>
        <source>No control can be added to “%1”.</source>
        <translation>Zu „%1“ kann kein Steuerelement hinzugefügt werden.</translation>
    </message>
    <message>
        <source>New Control</source>
        <translation>Neues Steuerelement</translation>
    </message>
    <message>
        <source>A dialog tag file holds at most %1 controls.</source>
        <translation>Eine Dialog-Tag-Datei fasst höchstens %1 Steuerelemente.</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>One word: the undo entry adds the number of controls after it.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Copied 1 control.</source>
        <translation>1 Steuerelement kopiert.</translation>
    </message>
    <message>
        <source>Copied %1 controls.</source>
        <translation>%1 Steuerelemente kopiert.</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>The clipboard holds no controls.</source>
        <translation>Die Zwischenablage enthält keine Steuerelemente.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Nothing was pasted: a dialog tag file holds at most %1 controls.</source>
        <translation>Nichts wurde eingefügt: Eine Dialog-Tag-Datei fasst höchstens %1 Steuerelemente.</translation>
    </message>
    <message>
        <source>Nothing was pasted: a control would leave the range of coordinates a dialog tag file can hold.</source>
        <translation>Nichts wurde eingefügt: Ein Steuerelement würde den Koordinatenbereich verlassen, den eine Dialog-Tag-Datei fassen kann.</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>One word: the undo entry adds the number of controls after it.</extracomment>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Resize</source>
        <extracomment>One word: the undo entry adds the number of controls after it.</extracomment>
        <translation>Größenänderung</translation>
    </message>
</context>
</TS>
