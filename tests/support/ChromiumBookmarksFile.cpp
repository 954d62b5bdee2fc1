#include "support/ChromiumBookmarksFile.h"

namespace linkmere::testing {

// Builds and returns a new copy of the same text on each call, so a test may change its copy
// without touching another's.
std::string ChromiumBookmarksFixture() {
  // The content mixes entries a reader has to treat differently: a name and a query holding
  // characters that are special in HTML, a separator with an empty name, a file: link, an empty
  // Mobile bookmarks folder, and fields such as date_last_used, meta_info and the checksum that
  // nothing here computes or checks.
  return R"({
   "checksum": "8a1c8a8ee0d7c6bd2a7d2e7f0c2b4f7e",
   "roots": {
      "bookmark_bar": {
         "children": [ {
            "date_added": "13345678901234567",
            "date_last_used": "0",
            "guid": "6b1b8f9e-0000-4000-8000-000000000001",
            "id": "5",
            "meta_info": { "power_bookmark_meta": "" },
            "name": "Tom & \"Jerry\" <b>",
            "type": "url",
            "url": "https://tj.example/?a=1&b=2"
         }, {
            "children": [ {
               "date_added": "13345678901234568",
               "guid": "6b1b8f9e-0000-4000-8000-000000000003",
               "id": "7",
               "name": "Caf\u00e9",
               "type": "url",
               "url": "http://cafe.example/"
            }, {
               "guid": "6b1b8f9e-0000-4000-8000-000000000004",
               "id": "8",
               "name": "",
               "type": "separator"
            } ],
            "date_added": "13345678900000000",
            "date_modified": "13345678901234568",
            "guid": "6b1b8f9e-0000-4000-8000-000000000002",
            "id": "6",
            "name": "News",
            "type": "folder"
         } ],
         "date_added": "13345678800000000",
         "date_modified": "0",
         "guid": "0bc5d13f-2cba-5d74-951f-3f233fe6c908",
         "id": "1",
         "name": "Bookmarks bar",
         "type": "folder"
      },
      "other": {
         "children": [ {
            "date_added": "13345678902000000",
            "guid": "6b1b8f9e-0000-4000-8000-000000000009",
            "id": "9",
            "name": "Files",
            "type": "url",
            "url": "file:///home/ann/notes.txt"
         } ],
         "date_added": "13345678800000000",
         "date_modified": "0",
         "guid": "82b081ec-3dd3-529c-8475-ab6c344590dd",
         "id": "2",
         "name": "Other bookmarks",
         "type": "folder"
      },
      "synced": {
         "children": [  ],
         "date_added": "13345678800000000",
         "date_modified": "0",
         "guid": "4cf2e351-0e85-532b-bb37-df045d8f8d0f",
         "id": "3",
         "name": "Mobile bookmarks",
         "type": "folder"
      }
   },
   "version": 1
}
)";
}

}  // namespace linkmere::testing
