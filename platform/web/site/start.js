// Starts the module, or says in words why it cannot; registers the service worker that keeps
// the site for offline use.
(function () {
  function fail(message) {
    var status = document.getElementById('status');
    status.textContent = message;
    status.hidden = false;
    var loading = document.querySelector('.loading');
    if (loading) loading.remove();
    document.getElementById('app').removeAttribute('aria-busy');
  }
  if (typeof WebAssembly !== 'object') {
    fail('Quillharbor needs a browser with WebAssembly, which this one does not offer.');
    return;
  }
  window.Module = {
    onAbort: function (what) { fail('Quillharbor could not start: ' + what); },
    printErr: function (text) { console.warn(text); },
  };
  var script = document.createElement('script');
  script.src = 'quillharbor.js';
  script.onerror = function () {
    fail('Quillharbor could not load its code (quillharbor.js). Check the connection and reload.');
  };
  document.body.appendChild(script);
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function () {});
    });
  }
})();
