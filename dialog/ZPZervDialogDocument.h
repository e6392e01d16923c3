// One open dialog tag file, model side: header, dialog record and the ordered
// controls, with the two entry points through which a file is loaded and saved.
// It works alone, without windows. A window side may derive from it and resize its
// contents window in contentsWindowSetContentSize(); the editor instead holds the model
// in its document and follows the edit layer's signals.
#pragma once

#include "ZPObject.h"
#include "ZPTagFile.h"
#include "ZPZervControl.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ZPZervDialogDocument : public ZPObject {
public:
    static constexpr int32_t kMaxControlCount = 32767;

    ZPZervDialogDocument();
    ~ZPZervDialogDocument() override;

    // Loads a file's bytes, replacing whatever the document held. Answers false, with
    // the reader's reason in `error`, for a file that is not loadable; the document is
    // then unchanged. The type name is not consulted.
    bool loadDataRepresentationOfType(const std::vector<uint8_t>& bytes, const std::string& type,
                                      ZPTagFileError* error = nullptr);
    // The same, reading the bytes where they already are.
    bool loadDataRepresentationOfType(const uint8_t* bytes, size_t length, const std::string& type,
                                      ZPTagFileError* error = nullptr);
    // The file's bytes for saving. Answers false, with a reason, for a document that was
    // never loaded (it would be an unreadable file) or a text the file cannot store.
    bool dataRepresentationOfType(const std::string& type, std::vector<uint8_t>& out,
                                  ZPTagFileError* error = nullptr) const;

    uint32_t header_version() const { return header_version_; }
    const ZPTagHeader& header() const { return header_; }
    const ZPDialogRecord& dialog() const { return dialog_; }

    // The name field up to its first NUL (all 32 bytes when it has none), decoded from
    // the 8-bit encoding; none for a document that was not loaded.
    std::optional<std::string> tagName() const;
    // Writes at most 31 bytes of the encoded name and a NUL; the rest of the field is
    // kept. Answers false and changes nothing for a name the encoding cannot hold, or
    // when the document was not loaded.
    bool setTagName(const std::string& name);
    // The header as setTagName would leave it; none where setTagName would answer false.
    std::optional<ZPTagHeader> headerWithTagName(const std::string& name) const;
    uint32_t subgroup() const;
    void setSubgroup(uint32_t subgroup);

    ZPRect dialogFrame() const;
    void setDialogFrame(const ZPRect& frame);

    const std::vector<ZPZervControlRef>& controls() const { return controls_; }
    // control_count as held: the number of listed controls, except that a negative count
    // the file stored (which loads no controls) is kept while the list is empty.
    int32_t controlCount() const { return dialog_.control_count(); }
    // Appends a control and counts the list. Answers false and changes nothing for a
    // control already in the list, a null one, or when the list is at its 16-bit maximum.
    bool addControl(const ZPZervControlRef& control);
    // Removes a listed control and counts the list; a control not in the list changes nothing.
    bool removeControl(const ZPZervControl* control);
    bool containsControl(const ZPZervControl* control) const;

    // Whole-value replacement and batch list changes, through which the editor's history
    // does and undoes every edit.
    // The header as a whole (tag name, subgroup and the rest of its bytes).
    void setHeader(const ZPTagHeader& header);
    // The dialog record as a whole; a new frame sizes the contents window like
    // setDialogFrame.
    void setDialogRecord(const ZPDialogRecord& dialog);
    // Inserts controls at their positions in the list, counted once all are in (the
    // positions ascending) and counts them. Answers false and changes nothing for null or
    // listed controls, positions out of order or beyond the list, or a count past its
    // 16-bit maximum.
    bool insertControlsAt(const std::vector<std::pair<size_t, ZPZervControlRef>>& controls);
    // Removes the controls at the given positions (ascending, each within the list) and
    // uncounts them, answering them with their positions; none for positions that are
    // out of order or out of range.
    std::vector<std::pair<size_t, ZPZervControlRef>>
    removeControlsAt(const std::vector<size_t>& positions);
    // The first control in list order with that item identifier.
    ZPZervControlRef controlWithID(int32_t itemID) const;

protected:
    // The window side makes the contents window's content size this size.
    virtual void contentsWindowSetContentSize(ZPSize) {}

private:
    // Every operation that changes the control list calls this after the change, to
    // set the count that controlCount() describes.
    void countControls();

    uint32_t header_version_ = 0;
    ZPTagHeader header_;
    ZPDialogRecord dialog_;
    std::vector<ZPZervControlRef> controls_;
    int16_t storedNegativeCount_ = 0; // the file's count when negative, else 0
};

using ZPZervDialogDocumentRef = std::shared_ptr<ZPZervDialogDocument>;
