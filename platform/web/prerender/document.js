// A document with just what the DOM host uses, for running the host under node: elements with
// attributes, a style, children and text, and HTML out of them. The host's tests read what the
// host did to a node; the build renders the page's first frame with it.
const kVoid = new Set(['img', 'meta', 'link', 'br', 'input']);
const escapeText = (text) => String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;')
  .replace(/>/g, '&gt;');
const escapeAttribute = (text) => escapeText(text).replace(/"/g, '&quot;');

// Properties the host sets that HTML reflects as attributes of another name, and those that are
// true while their attribute is there.
const kRenamed = new Map([['className', 'class'], ['htmlFor', 'for'], ['tabIndex', 'tabindex']]);
const kBoolean = new Set(['disabled', 'checked', 'hidden', 'readOnly', 'required', 'selected']);

class FakeElement {
  constructor(tag) {
    this.tagName = tag.toUpperCase();
    this.attributes = new Map();
    this.children = [];
    this.parent = null;
    this.textContent = '';
    this.styles = new Map();
    this.style = {setProperty: (name, value) => this.styles.set(name, value)};
    this.listened = [];
    // Any other property the host sets is an attribute, as HTML reflects it: a new kind of node
    // needs nothing here.
    return new Proxy(this, {
      set: (target, name, value) => {
        if (typeof name === 'symbol' || name in target) {
          target[name] = value;
        } else if (kBoolean.has(name)) {
          if (value) target.setAttribute(name.toLowerCase(), ''); else target.removeAttribute(name.toLowerCase());
        } else {
          target.setAttribute(kRenamed.get(name) ?? name, value);
        }
        return true;
      },
      get: (target, name) => {
        if (typeof name === 'symbol' || name in target) return target[name];
        if (kBoolean.has(name)) return target.hasAttribute(name.toLowerCase());
        return target.getAttribute(kRenamed.get(name) ?? name) ?? undefined;
      },
    });
  }
  get parentNode() { return this.parent; }
  setAttribute(name, value) { this.attributes.set(name, String(value)); }
  removeAttribute(name) { this.attributes.delete(name); }
  getAttribute(name) { return this.attributes.has(name) ? this.attributes.get(name) : null; }
  hasAttribute(name) { return this.attributes.has(name); }
  get className() { return this.getAttribute('class') ?? ''; }
  set className(value) { this.setAttribute('class', value); }
  addEventListener() {}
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
  // The element as HTML; `styled(element)` names the attribute that carries its styles' rule.
  toHtml(styled) {
    const tag = this.tagName.toLowerCase();
    const extra = styled ? styled(this) : [];
    const attributes = [...this.attributes, ...extra]
      .map(([name, value]) => (value === '' ? ` ${name}` : ` ${name}="${escapeAttribute(value)}"`))
      .join('');
    if (kVoid.has(tag)) return `<${tag}${attributes}>`;
    const inner = escapeText(this.textContent) + this.children.map((c) => c.toHtml(styled)).join('');
    return `<${tag}${attributes}>${inner}</${tag}>`;
  }
}

const app = new FakeElement('div');
app.setAttribute('id', 'app');
globalThis.document = {
  createElement: (tag) => new FakeElement(tag),
  head: new FakeElement('head'),
  body: new FakeElement('body'),
  title: '',
  getElementById: (id) => (id === 'app' ? app : null),
  querySelector: () => null,
};
// What the page's side asks of the window when the module starts.
globalThis.matchMedia = () => ({matches: globalThis.qhDark === true, addEventListener() {}});
globalThis.window = globalThis;
Module.qhListen = (node, id, type) => {
  node.listened.push(type);
};
Module.qhFollowColorScheme = () => {};
Module.qhStarted = () => {};
// A failure while rendering ahead of time ends the build, in words.
Module.qhShowFailure = (message) => { throw new Error(`the first frame could not be rendered: ${message}`); };
globalThis.qhDark = typeof process === 'object' && process.env.QH_SCHEME === 'dark';
