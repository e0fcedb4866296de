// After the module has shown the page into the document of document.js: the page as HTML, its
// styles by node (each styled node named by a data-p attribute), and the head's style text,
// written to standard output as JSON for Prerender.mjs.
Module.postRun = (Module.postRun || []).concat(() => {
  const styles = [];
  const html = document.getElementById('app').children.map((child) => child.toHtml((element) => {
    if (element.styles.size === 0) return [];
    const key = String(styles.length + 1);
    styles.push([key, [...element.styles]]);
    return [['data-p', key]];
  })).join('');
  const head = document.head.children.map((child) => child.textContent).join('\n');
  process.stdout.write(JSON.stringify({html, head, styles}));
});
