// The plans last opened or saved and the folder last used, kept in the per-user settings (application
// "ミルテ", section "Settings") so they outlast the program: the file menu and the start page list
// the plans, and the file dialogs start in the folder.
#pragma once

#include <QString>
#include <QStringList>

inline constexpr int kRecentPlansAtMost = 5;

class RecentPlans {
public:
    // Newest first, at most five, each path once.
    static QStringList load();
    // A plan opened or saved goes to the top of the list; the oldest falls off.
    static void add(const QString& path);
    // A plan that could not be opened any more leaves the list.
    static void remove(const QString& path);

    // The folder last chosen in a file dialog; the Documents folder until there is one.
    static QString lastFolder();
    static void setLastFolder(const QString& folder);

private:
    static void store(const QStringList& paths);
};
