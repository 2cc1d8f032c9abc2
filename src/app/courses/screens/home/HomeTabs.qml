pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The tab contents, one slot per HomePages value: a tab is built the first time it is shown and
// kept while the page lives, also when the list of offered tabs changes.
LazyIndexedStack {
    id: root

    required property HomePage home

    index: home.bloc.currentPage
    pages: [
        Component { HomeTabContent { home: root.home; page: 0 } },
        Component { HomeTabContent { home: root.home; page: 1 } },
        Component { HomeTabContent { home: root.home; page: 2 } },
        Component { HomeTabContent { home: root.home; page: 3 } },
        Component { HomeTabContent { home: root.home; page: 4 } }
    ]
}
