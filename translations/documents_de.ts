<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ZPAutosave</name>
    <message>
        <source>The recovered copy cannot be read.</source>
        <translation>Die wiederhergestellte Kopie kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The unsaved changes of “%1” could not be recovered.</source>
        <translation>Die ungespeicherten Änderungen an „%1“ konnten nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>“%1” has changes that were not saved when the editor last ended.</source>
        <translation>„%1“ hat Änderungen, die beim letzten Beenden des Editors nicht gespeichert waren.</translation>
    </message>
    <message>
        <source>Recover opens them as unsaved changes of %1 (copied %2); the file itself stays as it is until you save. Decide Later asks again at the next start.</source>
        <translation>„Wiederherstellen“ öffnet sie als ungespeicherte Änderungen an %1 (Kopie vom %2); die Datei selbst bleibt unverändert, bis Sie speichern. „Später entscheiden“ fragt beim nächsten Start erneut.</translation>
    </message>
    <message>
        <source>The file was changed after these changes were copied (by another program, or an older version was put back). Recovering brings back the changes as they were; saving then asks before it replaces the file as it is now.</source>
        <translation>Die Datei wurde geändert, nachdem diese Änderungen kopiert wurden (von einem anderen Programm, oder eine ältere Version wurde zurückgespielt). Die Wiederherstellung bringt die Änderungen so zurück, wie sie waren; beim Speichern wird dann gefragt, bevor die Datei in ihrem jetzigen Stand ersetzt wird.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation>Später entscheiden</translation>
    </message>
</context>
<context>
    <name>ZPDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>The document has never been saved.</source>
        <translation>Das Dokument wurde noch nie gespeichert.</translation>
    </message>
</context>
<context>
    <name>ZPDocumentController</name>
    <message>
        <source>The application cannot make documents.</source>
        <translation>Das Programm kann keine Dokumente anlegen.</translation>
    </message>
    <message>
        <source>The document “%1” could not be opened.</source>
        <translation>Das Dokument „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>It is no longer listed under Open Recent.</source>
        <translation>Es wird nicht mehr unter „Zuletzt geöffnet“ aufgeführt.</translation>
    </message>
    <message>
        <source>The document “%1” could not be saved.</source>
        <translation>Das Dokument „%1“ konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The document “%1” could not be saved as “%2”.</source>
        <translation>Das Dokument „%1“ konnte nicht als „%2“ gespeichert werden.</translation>
    </message>
    <message>
        <source>That file is open in the editor. Close it first, or choose another name.</source>
        <translation>Diese Datei ist im Editor geöffnet. Schließen Sie sie zuerst, oder wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The document “%1” could not be reverted.</source>
        <translation>Das Dokument „%1“ konnte nicht auf die gespeicherte Version zurückgesetzt werden.</translation>
    </message>
    <message>
        <source>closing</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The file is open already.</source>
        <translation>Die Datei ist bereits geöffnet.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Do you want to save the changes you made to “%1” before %2?</source>
        <translation>Möchten Sie die Änderungen an „%1“ vor dem %2 speichern?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <source>Don’t Save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>„%1“ ist bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>A file of that name is in “%1”. Replacing it overwrites what it holds.</source>
        <translation>In „%1“ gibt es bereits eine Datei dieses Namens. Beim Ersetzen wird ihr Inhalt überschrieben.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation>Die ungespeicherten Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>“%1” goes back to the file as it was last saved; the changes are lost.</source>
        <translation>„%1“ kehrt zur zuletzt gespeicherten Fassung der Datei zurück; die Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>“%1” was changed by another program.</source>
        <translation>„%1“ wurde von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>The document has no unsaved changes. Reload it to show the file as it is now?</source>
        <translation>Das Dokument hat keine ungespeicherten Änderungen. Möchten Sie es neu laden, um die Datei in ihrem jetzigen Stand anzuzeigen?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Your unsaved changes are kept. Saving asks before it replaces the other program&apos;s version; Revert to Saved shows that version instead.</source>
        <translation>Ihre ungespeicherten Änderungen bleiben erhalten. Beim Speichern wird gefragt, bevor die Fassung des anderen Programms ersetzt wird; „Auf gespeicherte Version zurücksetzen“ zeigt stattdessen diese Fassung.</translation>
    </message>
    <message>
        <source>“%1” was deleted or moved away.</source>
        <translation>„%1“ wurde gelöscht oder verschoben.</translation>
    </message>
    <message>
        <source>The document stays open with its contents, which are now unsaved changes: Save writes the file again where it was, Save As puts it elsewhere.</source>
        <translation>Das Dokument bleibt mit seinem Inhalt geöffnet, der nun aus ungespeicherten Änderungen besteht: „Speichern“ schreibt die Datei wieder an ihren bisherigen Ort, „Speichern unter …“ legt sie an einem anderen Ort ab.</translation>
    </message>
    <message>
        <source>“%1” was changed by another program since it was opened or saved.</source>
        <translation>„%1“ wurde seit dem Öffnen oder Speichern von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Saving replaces the other program&apos;s changes with this document.</source>
        <translation>Beim Speichern werden die Änderungen des anderen Programms durch dieses Dokument ersetzt.</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message>
        <source>The document “%1” could not be reloaded.</source>
        <translation>Das Dokument „%1“ konnte nicht neu geladen werden.</translation>
    </message>
</context>
</TS>
