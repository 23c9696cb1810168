#pragma once

// The partner's flag file "lumadex.dat": one "key=value" line per entry, LF-terminated. Reading
// splits at the first "=", skips lines without one, lets a later duplicate win and drops a
// trailing CR. The file is only ever replaced whole and atomically, so a crash mid-write keeps the
// old entries; a failed write is logged and reported, and the entry stays in memory.

#include <map>
#include <string>

namespace Lumadex {

class Storage {
public:
    static constexpr const char* web2AppKey = "web2AppUser";
    static constexpr const char* FileName = "lumadex.dat";

    // Reads the file when it is there; an unreadable file counts as empty.
    explicit Storage(std::string path);

    // True only for the exact value "1".
    bool HasFlag(const std::string& key) const;
    // In memory only.
    void SetFlag(const std::string& key);
    void ClearFlag(const std::string& key);
    // Sets the flag and writes the file; false when the write failed.
    bool WriteFlag(const std::string& key);
    // Writes the whole map; false (and a warning) when the file cannot be written.
    bool Save() const;

    const std::string& Path() const { return _path; }
    const std::map<std::string, std::string>& Data() const { return _data; }

private:
    std::string _path;
    std::map<std::string, std::string> _data;
};

}  // namespace Lumadex
