import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { base64ToBytes } from '../host/base64ToBytes';
import { installFakeHost, type FakeHost, type FakeHostHandler } from '../host/testing/installFakeHost';
import { openExternal } from './openExternal';
import { printPdfFile } from './printPdfFile';
import { saveFile } from './saveFile';
import { savePdfFile } from './savePdfFile';

let fake: FakeHost | undefined;
const clicks: Array<{ href: string; download: string; attached: boolean }> = [];

beforeEach(() => {
  vi.useFakeTimers({ now: new Date('2026-03-02T15:04:05.678Z'), toFake: ['setTimeout', 'Date'] });
  Object.assign(URL, { createObjectURL: vi.fn(() => 'blob:doc-1'), revokeObjectURL: vi.fn() });
  vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
    clicks.push({ href: this.href, download: this.download, attached: document.body.contains(this) });
  });
});

afterEach(() => {
  fake?.uninstall();
  fake = undefined;
  clicks.length = 0;
  vi.useRealTimers();
  vi.restoreAllMocks();
  document.body.replaceChildren();
});

const pdf = () => new Blob(['%PDF-1.7 test'], { type: 'application/pdf' });
const hostWith = (handlers: Record<string, FakeHostHandler>) => (fake = installFakeHost(handlers));
const called = (name: string) => fake!.calls.filter((call) => call.name === name);

describe('saveFile', () => {
  it('writes the bytes where the user chose in the native dialog', async () => {
    hostWith({ 'plugin:dialog|save': () => '/home/u/Invoice 7.pdf', 'plugin:fs|write_file': () => null });
    await expect(savePdfFile(pdf(), 'Invoice 7.pdf')).resolves.toBe(true);
    expect(called('plugin:dialog|save')[0].args).toEqual({ defaultPath: 'Invoice 7.pdf', filters: [{ name: 'PDF', extensions: ['pdf'] }] });
    const write = called('plugin:fs|write_file')[0].args!;
    expect(write.path).toBe('/home/u/Invoice 7.pdf');
    expect(new TextDecoder().decode(base64ToBytes(write.data as string))).toBe('%PDF-1.7 test');
    expect(clicks).toEqual([]);
  });

  it('returns false and downloads nothing when the dialog is cancelled', async () => {
    hostWith({ 'plugin:dialog|save': () => null });
    await expect(saveFile(pdf(), 'r.csv', { name: 'CSV', extensions: ['csv'] })).resolves.toBe(false);
    expect(called('plugin:fs|write_file')).toEqual([]);
    expect(clicks).toEqual([]);
  });

  it.each<[string, Record<string, FakeHostHandler>]>([
    ['the dialog fails', { 'plugin:dialog|save': () => { throw new Error('dialog not permitted'); } }],
    ['the write is refused', { 'plugin:dialog|save': () => '/root/x.pdf', 'plugin:fs|write_file': () => { throw new Error('forbidden path'); } }],
  ])('falls back to a download when %s', async (_title, handlers) => {
    hostWith(handlers);
    await expect(savePdfFile(pdf(), 'x.pdf')).resolves.toBe(true);
    expect(clicks).toEqual([{ href: 'blob:doc-1', download: 'x.pdf', attached: true }]);
  });

  it('downloads in a browser and releases the address after 30 seconds', async () => {
    await expect(savePdfFile(pdf(), 'Sheet.pdf')).resolves.toBe(true);
    expect(clicks).toEqual([{ href: 'blob:doc-1', download: 'Sheet.pdf', attached: true }]);
    expect(document.querySelector('a')).toBeNull();
    vi.advanceTimersByTime(29_999);
    expect(URL.revokeObjectURL).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(URL.revokeObjectURL).toHaveBeenCalledWith('blob:doc-1');
  });
});

describe('printPdfFile inside the host', () => {
  const printing = (print: FakeHostHandler) =>
    hostWith({
      'plugin:path|resolve_directory': () => '/run/user/0/qmh-tmp',
      'plugin:path|join': (args) => (args!.paths as string[]).join('/'),
      'plugin:fs|write_file': () => null,
      print_pdf: print,
      'plugin:opener|open_path': () => null,
    });

  it('writes the PDF under the time and the name in the temporary folder and prints it', async () => {
    printing(() => null);
    await printPdfFile(pdf(), 'Invoice INV-7.pdf');
    const path = '/run/user/0/qmh-tmp/1772463845678-Invoice_INV-7.pdf';
    expect(called('plugin:path|join')[0].args).toEqual({ paths: ['/run/user/0/qmh-tmp', '1772463845678-Invoice_INV-7.pdf'] });
    expect(called('plugin:fs|write_file')[0].args!.path).toBe(path);
    expect(called('print_pdf')[0].args).toEqual({ path });
    expect(called('plugin:opener|open_path')).toEqual([]);
  });

  it('opens the same file with its default application when the host cannot print it', async () => {
    printing(() => {
      throw new Error('Failed to run osascript: not found');
    });
    await printPdfFile(pdf(), 'r.pdf');
    expect(called('plugin:opener|open_path')[0].args).toEqual({ path: '/run/user/0/qmh-tmp/1772463845678-r.pdf' });
  });

  it.each<[string, string]>([
    ['../../.profile', '1772463845678-.._.._.profile'],
    ['a\\b.pdf', '1772463845678-a_b.pdf'],
    ['nul\0.pdf', '1772463845678-nul_.pdf'],
    ['WVR-2026-0001/../../x - Exoneración.pdf', '1772463845678-WVR-2026-0001_.._.._x_-_Exoneracion.pdf'],
    ['$(rm -rf ~);`id`|x.pdf', '1772463845678-__rm_-rf_____id__x.pdf'],
  ])('keeps the name %j inside the temporary folder', async (name, expected) => {
    printing(() => null);
    await printPdfFile(pdf(), name);
    expect(called('plugin:path|join')[0].args).toEqual({ paths: ['/run/user/0/qmh-tmp', expected] });
  });

  it.each<[string, Record<string, FakeHostHandler>]>([
    ['the file cannot be written', { 'plugin:fs|write_file': () => { throw new Error('disk full'); } }],
    ['neither printing nor opening works', { print_pdf: () => { throw new Error('no'); }, 'plugin:opener|open_path': () => { throw new Error('no opener'); } }],
  ])('rejects when %s', async (_title, overrides) => {
    hostWith({
      'plugin:path|resolve_directory': () => '/t',
      'plugin:path|join': (args) => (args!.paths as string[]).join('/'),
      'plugin:fs|write_file': () => null,
      ...overrides,
    });
    await expect(printPdfFile(pdf(), 'r.pdf')).rejects.toBeTruthy();
  });
});

describe('printPdfFile in a browser', () => {
  const loadFrame = () => {
    const frame = document.querySelector('iframe')!;
    frame.dispatchEvent(new Event('load'));
    return frame;
  };

  it('prints through a hidden frame that goes away a minute after loading', async () => {
    const done = printPdfFile(pdf(), 'r.pdf');
    const frame = document.querySelector('iframe')!;
    expect(frame.getAttribute('aria-hidden')).toBe('true');
    expect(frame.src).toBe('blob:doc-1');
    expect([frame.style.position, frame.style.width, frame.style.height, frame.style.right, frame.style.bottom]).toEqual(['fixed', '0px', '0px', '0px', '0px']);
    const print = vi.spyOn(frame.contentWindow!, 'print').mockImplementation(() => {});
    loadFrame();
    await done;
    expect(print).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(59_999);
    expect(document.querySelector('iframe')).not.toBeNull();
    vi.advanceTimersByTime(1);
    expect(document.querySelector('iframe')).toBeNull();
    expect(URL.revokeObjectURL).toHaveBeenCalledWith('blob:doc-1');
  });

  it('opens the PDF in a new window when the frame cannot print', async () => {
    const open = vi.spyOn(window, 'open').mockImplementation(() => null);
    const done = printPdfFile(pdf(), 'r.pdf');
    vi.spyOn(document.querySelector('iframe')!.contentWindow!, 'print').mockImplementation(() => {
      throw new DOMException('blocked');
    });
    loadFrame();
    await done;
    expect(open).toHaveBeenCalledWith('blob:doc-1', '_blank');
  });
});

describe('openExternal', () => {
  it('hands the address to the shell inside the host', async () => {
    hostWith({ 'plugin:shell|open': () => null });
    await openExternal('mailto:orders@harbor.example');
    expect(called('plugin:shell|open')[0].args).toEqual({ path: 'mailto:orders@harbor.example' });
  });

  it('passes a refusal of the shell on', async () => {
    hostWith({ 'plugin:shell|open': () => { throw new Error('not allowed: file:///etc/passwd'); } });
    await expect(openExternal('file:///etc/passwd')).rejects.toBe('not allowed: file:///etc/passwd');
  });

  it('opens a new window without opener or referrer in a browser', async () => {
    const open = vi.spyOn(window, 'open').mockImplementation(() => null);
    await openExternal('https://harbor.example');
    expect(open).toHaveBeenCalledWith('https://harbor.example', '_blank', 'noopener,noreferrer');
  });
});
