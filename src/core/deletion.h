#pragma once

// Which records of the people tab may be deleted. A person, a language or a territory that is still
// referred to stays, so that nothing stored points at a record that is gone.

namespace tallyra {

enum class Deletion {
    allowed,
    /// Something stored refers to the record.
    inUse,
    /// The language that start-up gives an empty list, which is never deleted.
    seeded,
};

/// The id of the language that start-up seeds. Since it is never deleted, the list never empties.
inline constexpr int seededLanguageId = 1;

[[nodiscard]] constexpr Deletion languageDeletion(int id, bool spokenBySomeone)
{
    if (id == seededLanguageId)
        return Deletion::seeded;
    return spokenBySomeone ? Deletion::inUse : Deletion::allowed;
}

[[nodiscard]] constexpr Deletion territoryDeletion(bool holdsSomeone)
{
    return holdsSomeone ? Deletion::inUse : Deletion::allowed;
}

/// A study stays while a stored day of the month in progress lists it. The working copy of the day
/// does not count.
[[nodiscard]] constexpr Deletion studyDeletion(bool monthInProgress, bool listedByAStoredDay)
{
    return monthInProgress && listedByAStoredDay ? Deletion::inUse : Deletion::allowed;
}

} // namespace tallyra
