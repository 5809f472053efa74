#pragma once

#include "Outcome.h"
#include "ProductCatalogue.h"
#include "StoreDirectory.h"
#include "StoreServer.h"
#include "TextFile.h"

#include <QString>

#include <optional>

namespace nuvo {

class AppState;
struct Platform;

// The main window's exchanges with the current store and the directory: what
// each fetches, unpacks, compares and writes. Windows call these and show the
// outcome (a transfer's failure message included); names from the directory are
// refused unless they are plain names.
class StoreExchange {
public:
    StoreExchange(Platform& platform, AppState& state, StoreServer& server);

    // What runs this exchange's transfers, for the window's progress panel.
    TransferWorker& transfers() { return m_server.transfers(); }

    // Fetches "actaswq.zip" from "public_html/" and unpacks it into the working directory.
    Done fetchDirectory();
    // Fetches the current store's picture from its parent folder, when listed there.
    Done fetchStorePicture();
    // Fetches the status file; with it on disk, whether the catalogue is up to date.
    Outcome<std::optional<bool>> checkStatus();
    // Fetches the branch file and the catalogue archive and unpacks it. With a
    // catalogue on disk, gives its line count and encoding, and writes the company
    // record or the last-update date in that encoding.
    struct CatalogueRead {
        qsizetype lineCount = 0;
        TextEncoding encoding = TextEncoding::Utf8;
    };
    Outcome<std::optional<CatalogueRead>> updateCatalogue();

    // The statement file of a code: fetched into the working directory.
    Done fetchStatement(const QString& code);
    // The ledger file "gnledger.xml": fetched from, or sent to, the store folder.
    Done fetchLedger();
    Done sendLedger();

    // A product's picture fetched again into the local store folder, when listed.
    Done refreshPicture(const QString& name);
    // The slides "slide1.jpg" to "slide9.jpg" on one connection; a slide the server no
    // longer has is gone locally too.
    Done fetchSlides();
    static QString slideName(int n) { return QStringLiteral("slide%1.jpg").arg(n); }
    static constexpr int kSlides = 9;

    // The directory's decoded text, or nothing when the file is missing.
    std::optional<DecodedText> directoryText() const;
    // Indexes the directory into `index` without keeping its text; nothing when the
    // file is missing (the index is then left as it was).
    std::optional<LinesRead> indexDirectory(DirectoryIndex& index) const;
    // The store's catalogue as decoded, or nothing when it was never fetched.
    std::optional<QString> catalogueText() const;
    // A product's branches from the store's branch file; none without the file.
    QList<ProductEntry> branchesOf(const QString& productNumber) const;

    // The working directory, the store folder and the separator.
    QString localStoreFolder() const;

    // A window that belongs to one store keeps exchanging with it, whatever store
    // is picked later; without a pinned store the exchanges follow the current one.
    void pinStore(const CurrentStore* store) { m_pinned = store; }

private:
    const CurrentStore& store() const;

    // Creates the local store folder when missing; what to tell when it cannot.
    QString makeLocalStoreFolder();

    Platform& m_platform;
    AppState& m_state;
    StoreServer& m_server;
    const CurrentStore* m_pinned = nullptr;
};

} // namespace nuvo
