/*
 * Stores the pairs as JSON in a main file, with a temporary file and a backup beside it. Write
 * formats the pairs, writes the temporary file and parses it back before the main file is touched;
 * a main file that was there becomes the backup. Read takes the first of the three that parses.
 * Unusable content travels as a DataError, which Read and IsJsonFileValid catch and log.
 */
#include "world/save/save_file.h"

#include "engine/core/folders.h"
#include "engine/core/logs.h"
#include "engine/core/value.h"
#include "world/save/saved_data.h"

namespace Marrowfen::save_file {
namespace {

/// In 16-bit text units.
constexpr size_t PADDED_LENGTH = 100'000;

Path MainFile() {
    return folders::Data() / SavedData::SAVED_DATA_FILE;
}

Path TempFile() {
    return folders::Data() / SavedData::SAVED_DATA_FILE_TEMP;
}

Path BackupFile() {
    return folders::Data() / SavedData::SAVED_DATA_FILE_BACKUP;
}

/// In a record, a quote that already has its backslash is written as it is.
void AppendEscaped(std::string& out, std::string_view text, bool isRecord) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The backslash is dropped here and the quote puts it back on the next turn. Escaping both
        // would turn \" into \\\".
        if (isRecord && text.substr(i).starts_with("\\\"")) continue;
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < ' ') {
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            out += c;
        }
    }
}

// Counts 16-bit units from UTF-8 bytes: a continuing byte adds nothing, the first byte of a
// four-byte sign adds 2, any other adds 1.
void AddPadding(std::string& text) {
    size_t length = 0;
    for (const unsigned char byte : text) {
        const bool continuesASign = (byte & 0xc0) == 0x80;
        const bool startsAWideSign = byte >= 0xf0;
        length += continuesASign ? 0 : startsAWideSign ? 2 : 1;
    }
    // The line break takes one of the missing units: a text of 400 gets it and 99,599 spaces,
    // which makes 100,000. A text already that long stays as it is, and JSON ignores blanks at the
    // end.
    if (length < PADDED_LENGTH) text.append("\n").append(PADDED_LENGTH - length - 1, ' ');
}

std::string Format(const Pairs& pairs) {
    std::string text = "{\n\t\"pairs\":[";
    for (const SavedDataParserPair& pair : pairs) {
        if (&pair != &pairs.front()) text += ',';
        text += "\n\t\t{\n\t\t\t\"k\":\"";
        AppendEscaped(text, pair.k, false);
        text += "\",\n\t\t\t\"v\":\"";
        // A value that begins with a brace is taken for a record; a key never is.
        AppendEscaped(text, pair.v, pair.v.starts_with('{'));
        text += "\"\n\t\t}";
    }
    text += "\n\t]\n}";
    AddPadding(text);
    return text;
}

Pairs Parse(const Path& file) {
    const auto text = files::Read(file);
    if (!text) throw DataError("the file cannot be read");
    const Value record = Value::FromJson(*text);
    if (!record.IsMap()) throw DataError("the file holds no record");
    Pairs pairs;
    for (const Value& pair : record["pairs"].AsList()) {
        // A missing or null value becomes empty text.
        pairs.push_back({pair["k"].AsText(), pair["v"].IsNull() ? "" : pair["v"].ToText()});
    }
    return pairs;
}

bool IsJsonFileValid(const Path& file) {
    try {
        if (!files::Exists(file)) throw DataError("saved data doesn't exists");
        Parse(file);
        return true;
    } catch (const DataError& error) {
        logs::Error("SavedData::IsJsonFileValid: {}", error.what());
        return false;
    }
}

// The main file is linked, not moved, so that it is there at every instant.
void KeepAsBackup() {
    // The old backup must go first, as a hard link cannot be made under a name that is taken.
    remove(BackupFile());
    std::error_code noLinksHere;
    create_hard_link(MainFile(), BackupFile(), noLinksHere);
    if (noLinksHere) copy_file(MainFile(), BackupFile());
}

}  // namespace

bool Exists() {
    return files::Exists(MainFile());
}

Pairs Read() {
    // An absent file is passed over silently and a damaged one is logged. If none can be used, the
    // result is empty, as for a player with no saved data.
    for (const Path& file : {MainFile(), TempFile(), BackupFile()}) {
        try {
            if (files::Exists(file)) return Parse(file);
        } catch (const DataError& error) {
            logs::Error("SavedData::GetSavedData: Failed To read {} {}", file.string(), error.what());
        }
    }
    return {};
}

void Write(const Pairs& pairs) {
    const std::string text = Format(pairs);
    files::Write(TempFile(), text);
    // On a failed check the main file and the backup stay as they were.
    if (!IsJsonFileValid(TempFile())) return;
    if (Exists()) {
        KeepAsBackup();
        // Comes after the backup is made: the rename gives the main name to the new content, while
        // the backup still holds the old.
        rename(TempFile(), MainFile());
    } else {
        files::Replace(MainFile(), text);
    }
}

void Delete() {
    std::error_code error;
    // With an error code nothing is thrown, and a file that is not there does not count as an
    // error.
    remove(MainFile(), error);
    if (error) logs::Error("SavedData::Clear: {}", error.message());
}

}  // namespace Marrowfen::save_file
