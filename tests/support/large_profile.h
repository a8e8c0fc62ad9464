#pragma once

#include "data/repositories/backup_service.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <string>

namespace zorvi::test {

// A backup document of one profile with `buttons` buttons on pages of 25 and `phrases` phrases;
// the first cell of every page is a folder opening the next page (the last opens the first).
inline Json largeProfileDocument(int buttons, int phrases)
{
    constexpr int perPage = 25;
    Json doc = {{"format", "zorvi-profile"}, {"version", 1}, {"exportedAt", "2025-03-01T14:05:09.123"},
                {"profile", {{"id", "p"}, {"name", "Large"}, {"languageCode", "en"}}}};
    doc["boards"] = Json::array({{{"id", "b"}, {"profileId", "p"}, {"name", "Main"}, {"rootPageId", "page0"}}});
    doc["pages"] = Json::array();
    doc["buttons"] = Json::array();
    doc["phrases"] = Json::array();
    const int pages = (buttons + perPage - 1) / perPage;
    for (int p = 0; p < pages; ++p)
        doc["pages"].push_back({{"id", "page" + std::to_string(p)}, {"boardId", "b"}, {"name", "Page " + std::to_string(p)}});
    for (int i = 0; i < buttons; ++i) {
        const bool folder = i % perPage == 0;
        doc["buttons"].push_back({{"id", "k" + std::to_string(i)}, {"pageId", "page" + std::to_string(i / perPage)},
                                  {"row", (i % perPage) / 5}, {"col", i % 5}, {"label", "word " + std::to_string(i)},
                                  {"speakText", "spoken " + std::to_string(i)}, {"symbolPath", "assets/symbols/mulberry/1F600.svg"},
                                  {"colorKey", "verb"}, {"kind", folder ? "folder" : "word"},
                                  {"targetPageId", folder ? Json("page" + std::to_string((i / perPage + 1) % pages)) : Json()},
                                  {"hidden", false}, {"minLevel", 0}});
    }
    for (int i = 0; i < phrases; ++i)
        doc["phrases"].push_back({{"id", "f" + std::to_string(i)}, {"profileId", "p"},
                                  {"textContent", "a saved phrase " + std::to_string(i)}, {"sortOrder", i}});
    return doc;
}

// Deletes a profile and every row it owns (run inside a transaction), so that a benchmark or a
// fuzz harness starts each run from the same file.
inline void deleteProfileRows(SQLite::Database &c, const std::string &id)
{
    for (const char *sql : {"DELETE FROM board_buttons WHERE page_id IN (SELECT g.id FROM pages g JOIN boards b ON b.id = g.board_id WHERE b.profile_id = ?)",
                            "DELETE FROM pages WHERE board_id IN (SELECT id FROM boards WHERE profile_id = ?)",
                            "DELETE FROM boards WHERE profile_id = ?", "DELETE FROM phrases WHERE profile_id = ?",
                            "DELETE FROM usage_logs WHERE profile_id = ?", "DELETE FROM profiles WHERE id = ?"}) {
        SQLite::Statement q(c, sql);
        q.bind(1, id);
        q.exec();
    }
}

} // namespace zorvi::test
