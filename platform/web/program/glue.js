// The page's side of the web host: what the module calls on the page, and how the page's
// events reach the module. Loaded before the module's own code.

// The module's code is made ready in one task and the application started in the next, so
// that neither holds the page's taps and frames up for long.
Module['noInitialRun'] = true;
Module['onRuntimeInitialized'] = function () {
  setTimeout(function () { Module['callMain']([]); }, 0);
};
Module['qhListen'] = function (node, id, type) {
  node.addEventListener(type, function () { Module['qhDispatch'](id, type); });
};
Module['qhFollowColorScheme'] = function () {
  var query = window.matchMedia('(prefers-color-scheme: dark)');
  query.addEventListener('change', function (event) { Module['qhSetDark'](event.matches); });
};
// The module has taken the page over: taps made on the first frame before it was ready count.
Module['qhStarted'] = function () {
  if (window.qhReplayEarlyTaps) window.qhReplayEarlyTaps();
};
Module['qhShowFailure'] = function (message) {
  window.qhFail.running(message);
};
// The live region speaks each new text, then is emptied: left there, the count would be read a
// second time, as page content after the button, by anyone reading the page line by line.
var qhAnnouncerTimer = 0;
// The same text again is a change too: the region is emptied first, and given the text on the
// next frame, since a region set to what it already holds says nothing.
Module['qhAnnounce'] = function (text) {
  var region = document.getElementById('announcer');
  clearTimeout(qhAnnouncerTimer);
  var speak = function () {
    region.textContent = text;
    qhAnnouncerTimer = setTimeout(function () { region.textContent = ''; }, 1500);
  };
  if (region.textContent === text) {
    region.textContent = '';
    qhAnnouncerTimer = setTimeout(speak, 50);
  } else {
    speak();
  }
};
