pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Practice

// "/practice/articles_viewer": one checklist article of the product's site.
Item {
    id: page

    required property string title
    required property url url
    required property PracticeArticleLinks links
    required property bool webEngineCanStart

    BoundLoader {
        anchors.fill: parent
        sourceComponent: Adaptive.isLargeScreen ? largeLayout : mobileLayout
    }

    Component {
        id: largeLayout

        LargeLayoutScaffold {
            id: scaffold

            title: page.title

            PracticeArticlesViewerBody {
                anchors.fill: parent
                anchors.topMargin: scaffold.bodyTopPadding
                anchors.leftMargin: scaffold.bodyLeftPadding
                anchors.rightMargin: scaffold.bodyRightPadding
                url: page.url
                links: page.links
                webEngineCanStart: page.webEngineCanStart
            }
        }
    }

    Component {
        id: mobileLayout

        NativeScaffold {
            title: page.title

            PracticeArticlesViewerBody {
                anchors.fill: parent
                url: page.url
                links: page.links
                webEngineCanStart: page.webEngineCanStart
            }
        }
    }
}
