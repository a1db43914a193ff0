import { afterEach, describe, expect, it } from 'vitest';
import { appVersion } from './appVersion';
import { base64ToBytes } from './base64ToBytes';
import { installFakeHost, type FakeHost } from './testing/installFakeHost';
import { joinPath } from './joinPath';
import { openPath } from './openPath';
import { openUrl } from './openUrl';
import { restartApp } from './restartApp';
import { saveDialog } from './saveDialog';
import { setZoom } from './setZoom';
import { shellOpen } from './shellOpen';
import { tempDir } from './tempDir';
import { writeFile } from './writeFile';
import { writeTextFile } from './writeTextFile';

let fake: FakeHost | undefined;
afterEach(() => {
  fake?.uninstall();
  fake = undefined;
});

describe('host facilities', () => {
  it.each([
    {
      title: 'the save dialog',
      run: () => saveDialog({ defaultPath: 'report.pdf', filters: [{ name: 'PDF', extensions: ['pdf'] }] }),
      name: 'plugin:dialog|save',
      args: { defaultPath: 'report.pdf', filters: [{ name: 'PDF', extensions: ['pdf'] }] },
      answer: '/home/u/report.pdf',
      result: '/home/u/report.pdf',
    },
    {
      title: 'a cancelled save dialog',
      run: () => saveDialog({}),
      name: 'plugin:dialog|save',
      args: {},
      answer: null,
      result: null,
    },
    { title: 'a text file', run: () => writeTextFile('/t/a.csv', 'a,b'), name: 'plugin:fs|write_text_file', args: { path: '/t/a.csv', contents: 'a,b' }, answer: null, result: undefined },
    { title: 'the temp folder', run: () => tempDir(), name: 'plugin:path|resolve_directory', args: { directory: 'temp' }, answer: '/run/user/0/qmh', result: '/run/user/0/qmh' },
    { title: 'a joined path', run: () => joinPath('/t', 'x.pdf'), name: 'plugin:path|join', args: { paths: ['/t', 'x.pdf'] }, answer: '/t/x.pdf', result: '/t/x.pdf' },
    { title: 'opening a file', run: () => openPath('/t/x.pdf'), name: 'plugin:opener|open_path', args: { path: '/t/x.pdf' }, answer: null, result: undefined },
    { title: 'opening an address', run: () => openUrl('mailto:a@b.c'), name: 'plugin:opener|open_url', args: { url: 'mailto:a@b.c' }, answer: null, result: undefined },
    { title: 'the shell open', run: () => shellOpen('https://x.example'), name: 'plugin:shell|open', args: { path: 'https://x.example' }, answer: null, result: undefined },
    { title: 'the zoom', run: () => setZoom(1.25), name: 'plugin:webview|set_webview_zoom', args: { value: 1.25 }, answer: null, result: undefined },
    { title: 'the version', run: () => appVersion(), name: 'plugin:app|version', args: undefined, answer: '0.5.0-beta.5', result: '0.5.0-beta.5' },
    { title: 'the restart', run: () => restartApp(), name: 'plugin:process|restart', args: undefined, answer: null, result: undefined },
  ])('calls the host for $title', async ({ run, name, args, answer, result }) => {
    fake = installFakeHost({ [name]: () => answer });
    await expect(run()).resolves.toEqual(result);
    expect(fake.calls).toEqual([{ name, args }]);
  });

  it.each([
    { title: 'bytes', data: Uint8Array.of(37, 80, 68, 70, 0, 255) },
    { title: 'an array buffer', data: Uint8Array.of(37, 80, 68, 70, 0, 255).buffer },
    { title: 'a blob', data: new Blob([Uint8Array.of(37, 80, 68, 70, 0, 255)]) },
  ])('writes $title as Base64', async ({ data }) => {
    fake = installFakeHost({ 'plugin:fs|write_file': () => null });
    await writeFile('/t/x.pdf', data);
    const args = fake.calls[0].args as { path: string; data: string };
    expect(args.path).toBe('/t/x.pdf');
    expect(base64ToBytes(args.data)).toEqual(Uint8Array.of(37, 80, 68, 70, 0, 255));
  });

  it.each([
    { title: 'a write outside the scope', run: () => writeFile('/etc/x', new Uint8Array()), name: 'plugin:fs|write_file', text: 'forbidden path: /etc/x' },
    { title: 'an ungranted text write', run: () => writeTextFile('/t/a', ''), name: 'plugin:fs|write_text_file', text: 'Command fs|write_text_file not allowed by ACL' },
    { title: 'an address the shell refuses', run: () => shellOpen('tel:+1555'), name: 'plugin:shell|open', text: 'failed regex validation' },
    { title: 'a file outside the temp folder', run: () => openPath('/etc/passwd'), name: 'plugin:opener|open_path', text: 'Not allowed to open path /etc/passwd' },
  ])('passes the host refusal of $title unchanged', async ({ run, name, text }) => {
    fake = installFakeHost({ [name]: () => { throw text; } });
    await expect(run()).rejects.toBe(text);
  });
});
