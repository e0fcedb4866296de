// A document with just what the DOM host uses, for running the host under node: elements
// with attributes, a style, children and text. Enough to see what the host did to a node.
class FakeElement {
  constructor(tag) {
    this.tagName = tag.toUpperCase();
    this.attributes = new Map();
    this.children = [];
    this.parent = null;
    this.className = '';
    this.textContent = '';
    this.styles = new Map();
    this.style = {setProperty: (name, value) => this.styles.set(name, value)};
  }
  setAttribute(name, value) { this.attributes.set(name, String(value)); }
  removeAttribute(name) { this.attributes.delete(name); }
  getAttribute(name) { return this.attributes.has(name) ? this.attributes.get(name) : null; }
  hasAttribute(name) { return this.attributes.has(name); }
  set src(value) { this.setAttribute('src', value); }
  get src() { return this.getAttribute('src') ?? ''; }
  set title(value) { this.setAttribute('title', value); }
  set id(value) { this.setAttribute('id', value); }
  appendChild(child) { return this.insertBefore(child, null); }
  insertBefore(child, before) {
    if (child.parent) child.remove();
    const at = before ? this.children.indexOf(before) : -1;
    if (at < 0) this.children.push(child); else this.children.splice(at, 0, child);
    child.parent = this;
    return child;
  }
  replaceChildren(...nodes) {
    for (const c of this.children) c.parent = null;
    this.children = [];
    for (const n of nodes) this.appendChild(n);
  }
  remove() {
    if (!this.parent) return;
    this.parent.children.splice(this.parent.children.indexOf(this), 1);
    this.parent = null;
  }
  querySelector(selector) {
    const wanted = selector.startsWith('.') ? selector.slice(1) : null;
    for (const c of this.children) {
      if (wanted !== null && c.className.split(' ').includes(wanted)) return c;
      const deeper = c.querySelector(selector);
      if (deeper) return deeper;
    }
    return null;
  }
}
globalThis.document = {
  createElement: (tag) => new FakeElement(tag),
  body: new FakeElement('body'),
  title: '',
};
// The page's side of event listening: recorded, never fired.
Module.qhListen = (node, id, type) => {
  node.listened = (node.listened ?? []).concat([type]);
};
