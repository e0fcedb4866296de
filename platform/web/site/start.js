// Starts the module, or says in words a person can act on why it cannot; registers the service
// worker that keeps the site for offline use. The build names the app: its title, and the
// program the module's files are named after.
(function () {
  var title = "@QH_APP_TITLE_JSON@";
  var program = "@QH_APP_PROGRAM_JSON@";
  var failed = false;
  // A button that reloads the page: what a person does about a failure or a new version.
  function reloadButton(className) {
    var button = document.createElement('button');
    button.type = 'button';
    button.className = className;
    button.textContent = 'Reload';
    button.addEventListener('click', function () { location.reload(); });
    return button;
  }
  // What went wrong, at the top of the screen in place of the page: what to do first, the
  // engine's own words after, folded away.
  function fail(what, todo, detail) {
    if (failed) return;
    failed = true;
    var app = document.getElementById('app');
    app.hidden = true;
    app.removeAttribute('aria-busy');
    var status = document.getElementById('status');
    status.replaceChildren();
    var heading = document.createElement('p');
    heading.className = 'status-what';
    heading.textContent = what;
    var advice = document.createElement('p');
    advice.textContent = todo;
    status.append(heading, advice, reloadButton('status-reload'));
    if (detail) {
      var more = document.createElement('details');
      var summary = document.createElement('summary');
      summary.textContent = 'Technical details';
      var text = document.createElement('p');
      text.textContent = String(detail);
      more.append(summary, text);
      status.append(more);
    }
    status.hidden = false;
    console.warn(program + ': ' + what + (detail ? ' (' + detail + ')' : ''));
  }
  function offerNewVersion() {
    var notice = document.getElementById('update');
    if (!notice.hidden) return;
    var text = document.createElement('span');
    text.textContent = 'A new version is ready.';
    notice.replaceChildren(text, reloadButton(''));
    notice.hidden = false;
  }
  var notLoaded = [title + ' could not load.',
                   'Check your connection, then reload the page.'];
  window.qhFail = {
    // The module's code or its WebAssembly could not be fetched or compiled.
    loading: function (detail) { fail(notLoaded[0], notLoaded[1], detail); },
    // The running page met an error it cannot go on from.
    running: function (detail) {
      fail(title + ' stopped because of an error.', 'Reload the page to start again.', detail);
    },
  };
  // An abort from the module also rejects the module's start: said above, not again as an
  // uncaught error.
  window.addEventListener('unhandledrejection', function (event) {
    if (failed) event.preventDefault();
  });
  if (typeof WebAssembly !== 'object') {
    fail('This browser cannot run ' + title + '.',
         'Update the browser, or open the page in another one.', 'no WebAssembly');
    return;
  }
  // The first frame is in the page before the module: a tap on the page's default action (the
  // button the host marks so) before the module is ready is kept, and given to it once the
  // module has taken it over. A page that names none keeps no taps.
  var action = document.querySelector('[data-default-action]');
  var earlyTaps = 0;
  var keepTap = function () { earlyTaps += 1; };
  if (action) action.addEventListener('click', keepTap);
  window.qhReplayEarlyTaps = function () {
    if (!action) return;
    action.removeEventListener('click', keepTap);
    for (; earlyTaps > 0; earlyTaps -= 1) action.click();
  };
  window.Module = {
    onAbort: function (what) { window.qhFail.loading(what); },
    printErr: function (text) { console.warn(text); },
  };
  // The module starts once the first frame is on the screen, so that its work never comes
  // before the page is painted (in a tab opened behind others, once the tab is shown).
  requestAnimationFrame(function () {
    setTimeout(function () {
      var script = document.createElement('script');
      script.src = program + '.js';
      script.onerror = function () {
        window.qhFail.loading(program + '.js could not be fetched');
      };
      document.body.appendChild(script);
    }, 0);
  });
  if ('serviceWorker' in navigator) {
    // A new version that takes over from the one this page came from is offered, once.
    var controlled = Boolean(navigator.serviceWorker.controller);
    navigator.serviceWorker.addEventListener('controllerchange', function () {
      if (controlled) offerNewVersion();
      controlled = true;
    });
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function () {});
    });
  }
})();
