<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ZPAutosave</name>
    <message>
        <source>The recovered copy cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unsaved changes of “%1” could not be recovered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” has changes that were not saved when the editor last ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover opens them as unsaved changes of %1 (copied %2); the file itself stays as it is until you save. Decide Later asks again at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was changed after these changes were copied (by another program, or an older version was put back). Recovering brings back the changes as they were; saving then asks before it replaces the file as it is now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZPDocument</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document has never been saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZPDocumentController</name>
    <message>
        <source>The application cannot make documents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document “%1” could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is no longer listed under Open Recent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document “%1” could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document “%1” could not be saved as “%2”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That file is open in the editor. Close it first, or choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document “%1” could not be reverted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is open already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the changes you made to “%1” before %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t save them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don’t Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file of that name is in “%1”. Replacing it overwrites what it holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” goes back to the file as it was last saved; the changes are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” was changed by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document has no unsaved changes. Reload it to show the file as it is now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your unsaved changes are kept. Saving asks before it replaces the other program&apos;s version; Revert to Saved shows that version instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” was deleted or moved away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document stays open with its contents, which are now unsaved changes: Save writes the file again where it was, Save As puts it elsewhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” was changed by another program since it was opened or saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving replaces the other program&apos;s changes with this document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document “%1” could not be reloaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
