#pragma once

#include "core/preferences.h"
#include "core/result.h"

namespace tallyra {

/// myprefs.json. Whenever the app is killed or the disk fills, it is the old file or the new one.
class PreferencesFile {
public:
    explicit PreferencesFile(const QString& folder);

    /// None on a first run, and when the file cannot be understood. Such a file is set aside as
    /// myprefs.json.bad before anything is written in its place. A file without a language takes
    /// the device's.
    [[nodiscard]] std::optional<Preferences> load(const QString& deviceLanguage);
    /// Writes nothing when the file would stay the same.
    Result<> save(const Preferences& prefs);

    /// Puts preferences beside the file, as myprefs.json.next, to take its place later.
    Result<> stage(const Preferences& prefs);
    [[nodiscard]] std::optional<Preferences> loadStaged() const;
    /// If this fails they stay staged, and the next `save` or start catches up.
    void promoteStaged();
    void dropStaged();

private:
    Result<> setAsideDamagedFile();

    QString folder_;
    QString path_;
    QString stagedPath_;
    QByteArray onDisk_;
    QByteArray staged_;
    bool damaged_ = false;
};

} // namespace tallyra
