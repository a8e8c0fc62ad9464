#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <functional>
#include <optional>

namespace zorvi {

// One file handed to the share facility, held in memory.
struct SharedFile {
    QByteArray bytes;
    QString mimeType;
    QString fileName; // suggested name, without a folder
};

// The platform's share facility: takes one in-memory file and completes when the user is done
// with it. What the user chose is not reported; a failure to deliver the file is an exception.
class ShareFacility {
public:
    virtual ~ShareFacility() = default;
    virtual QCoro::Task<void> share(SharedFile file) = 0;
};

// The desktop form: a save dialog proposes the suggested name in the documents folder; the file
// is written to the chosen path atomically (never half-written there). Cancelling the dialog
// writes nothing and is not a failure; a file that cannot be written is.
class SaveDialogShare : public ShareFacility {
public:
    // Shows the save dialog with a proposed path; gives the chosen path, or nothing on cancel.
    using AskPath = std::function<QCoro::Task<std::optional<QString>>(QString proposedPath, QString mimeType)>;

    SaveDialogShare(QString documentsFolder, AskPath askPath);
    QCoro::Task<void> share(SharedFile file) override;

private:
    QString m_documentsFolder;
    AskPath m_askPath;
};

} // namespace zorvi
