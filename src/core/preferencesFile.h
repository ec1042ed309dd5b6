#pragma once

#include "core/preferences.h"
#include "files/durableFile.h"
#include "files/result.h"

namespace tallyra {

/// Preferences that could not be understood, once they are set aside.
struct SetAsidePreferences {
    /// Where the file is now.
    QString file;
    /// Whether they are the ones that the start found, so that those in use are a first run's.
    /// Otherwise they were put in the file's place while the app ran, and those in use stay.
    bool foundAtStart = false;
};

/// myprefs.json. Whenever the app is killed, the power fails or the disk fills, it is the old file
/// or the new one. When the name is a symbolic link to the app's own preferences, or to nothing
/// yet, the file that it leads to is replaced, by a file made beside it, and the link stays as it
/// is. A link to anything else is set aside, as myprefs.json.bad or the next free name after it
/// (`setAside`), and the app goes on with a file of its own.
class PreferencesFile {
public:
    /// Far more than the app writes, even with long texts in every setting. A larger file is not
    /// the app's, and is never read.
    static constexpr qint64 largestFile = qint64(256) << 20;

    explicit PreferencesFile(const QString& folder);

    /// None on a first run, and when the file cannot be understood. Such a file is set aside in the
    /// same way before anything is written in its place, and not before. A file without a language
    /// takes the device's. Fails, with nothing changed, when the file may not be read.
    [[nodiscard]] Result<std::optional<Preferences>> load(const QString& deviceLanguage);
    /// Writes nothing when the file would stay the same.
    Result<> save(const Preferences& prefs);

    /// Puts preferences beside the file, as myprefs.json.next, to take its place later.
    Result<> stage(const Preferences& prefs);
    [[nodiscard]] std::optional<Preferences> loadStaged() const;
    /// If this fails they stay staged, and the next `save` or start catches up; unless what is in
    /// the file's place cannot be replaced by a file, and then they are dropped.
    Result<> promoteStaged();
    void dropStaged();

    /// Told of each link that is set aside.
    void onLinkSetAside(std::function<void(const SetAsideLink&)> tell) { tell_ = std::move(tell); }
    /// Told of each file that could not be understood, once it is set aside.
    void onDamagedSetAside(std::function<void(const SetAsidePreferences&)> tell)
    {
        tellDamaged_ = std::move(tell);
    }

private:
    [[nodiscard]] QString stagedPath() const { return file_ + QStringLiteral(".next"); }
    /// Where the file is now, setting aside a link that leads to what is not the app's.
    Result<> findFile();
    Result<bool> isOwn(const QString& file) const;
    Result<> setAsideDamagedFile();

    QString path_;
    /// Where the path leads.
    QString file_;
    /// The file that was last read or written, and what it holds.
    std::optional<FileId> known_;
    QByteArray onDisk_;
    std::optional<FileId> stagedId_;
    QByteArray staged_;
    bool damaged_ = false;
    /// The file that `load` found could not be understood, and it is not set aside yet.
    bool loadedNone_ = false;
    std::function<void(const SetAsideLink&)> tell_;
    std::function<void(const SetAsidePreferences&)> tellDamaged_;
};

} // namespace tallyra
