// SPDX-License-Identifier: GPL-3.0-or-later
// Files for the program to take (platform/web/pickedfile.cpp): each read up
// to `limit` bytes and one more, so that a larger file is known by its size
// without being read whole, queued, and `told` that one waits.
var WGInbox = function (limit, told) {
  const waiting = [];

  function Queue(name, bytes, size) {
    waiting.push({ name: name, bytes: bytes, size: size });
    told();
  }

  return {
    Queue: Queue,
    Read(file) {
      file
        .slice(0, limit + 1)
        .arrayBuffer()
        .then(
          (bytes) => Queue(file.name, new Uint8Array(bytes), file.size),
          () => Queue(file.name, null, file.size)
        );
    },
    // The part of `file` that is read.
    Head(file) {
      return file.slice(0, limit + 1);
    },
    Limit(bytes) {
      limit = bytes;
    },
    Take() {
      return waiting.length > 0 ? waiting.shift() : null;
    },
  };
};
