import { act, cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { setModuleLanguage } from '../i18n/moduleLanguage';
import { PdfPreviewDialog, type PdfPreviewDialogProps } from './PdfPreviewDialog';
import { printPdfFile } from './printPdfFile';
import { renderPdfPages } from './renderPdfPages';
import { savePdfFile } from './savePdfFile';

vi.mock('./renderPdfPages', () => ({ renderPdfPages: vi.fn() }));
vi.mock('./printPdfFile', () => ({ printPdfFile: vi.fn() }));
vi.mock('./savePdfFile', () => ({ savePdfFile: vi.fn() }));

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

const pdfOf = (variant?: string) => new Blob([`%PDF ${variant ?? 'single'}`]);

beforeEach(() => {
  vi.mocked(renderPdfPages).mockImplementation(async (_body, container, { pageLabel }) => {
    const page = document.createElement('canvas');
    page.setAttribute('role', 'img');
    page.setAttribute('aria-label', pageLabel(1, 1));
    container.appendChild(page);
    return 1;
  });
  vi.mocked(savePdfFile).mockResolvedValue(true);
  vi.mocked(printPdfFile).mockResolvedValue();
});

afterEach(() => {
  vi.resetAllMocks();
  act(() => setModuleLanguage('en'));
});

function open(props: Partial<PdfPreviewDialogProps> = {}) {
  const handlers = { onClose: vi.fn(), onDownloaded: vi.fn(), build: vi.fn(async (variant?: string) => pdfOf(variant)) };
  render(<PdfPreviewDialog title="Product sheet" filename="Sheet.pdf" {...handlers} {...props} />);
  return handlers;
}

const button = (name: string) => screen.getByRole('button', { name }) as HTMLButtonElement;
const pages = () => document.querySelector('.pdf-preview-pages')!;

describe('PdfPreviewDialog', () => {
  it('is a labelled modal at the end of the page, focused on its close button, showing the built pages', async () => {
    const { build } = open();
    const dialog = screen.getByRole('dialog', { name: 'Product sheet' });
    expect(dialog.getAttribute('aria-modal')).toBe('true');
    expect(dialog.closest('.inventory-module.inventory-menu-layer')?.parentElement).toBe(document.body);
    expect(document.activeElement).toBe(button('Close preview'));
    expect(screen.getByText('PDF preview')).toBeTruthy();
    await screen.findByRole('img', { name: 'Page 1 of 1' });
    // The pages are drawn one by one; the preview is ready once the last one is.
    await waitFor(() => expect(screen.queryByText('Preparing the PDF…')).toBeNull());
    expect(pages().getAttribute('aria-busy')).toBe('false');
    expect(build).toHaveBeenCalledWith(undefined);
    expect(vi.mocked(renderPdfPages).mock.calls[0][2]).toMatchObject({ width: 816 });
  });

  it('keeps Print and Download disabled, and says it is preparing, until the body exists', async () => {
    const built = deferred<Blob>();
    open({ build: () => built.promise });
    expect(screen.getByRole('status').textContent).toBe('Preparing the PDF…');
    expect(pages().getAttribute('aria-busy')).toBe('true');
    expect([button('Print').disabled, button('Download PDF').disabled]).toEqual([true, true]);
    await act(async () => built.resolve(pdfOf()));
    expect([button('Print').disabled, button('Download PDF').disabled]).toEqual([false, false]);
  });

  it('rebuilds on a change of variant: empties the pages and names the file by the variant', async () => {
    const { build } = open({
      variants: [
        { id: 'priced', label: 'With prices' },
        { id: 'plain', label: 'Without prices' },
      ],
      filename: (variant) => `Sheet-${variant}.pdf`,
    });
    const group = screen.getByRole('group', { name: 'Document' });
    expect(group).toBeTruthy();
    await screen.findByRole('img', { name: 'Page 1 of 1' });
    expect(button('With prices').getAttribute('aria-pressed')).toBe('true');
    expect(button('With prices').className).toBe('is-active');

    const rebuilt = deferred<Blob>();
    build.mockReturnValueOnce(rebuilt.promise);
    await userEvent.click(button('Without prices'));
    expect(build).toHaveBeenLastCalledWith('plain');
    expect(screen.getByText('Preparing the PDF…')).toBeTruthy();
    expect(pages().children).toHaveLength(0);
    expect(button('Download PDF').disabled).toBe(true);
    expect(button('Without prices').getAttribute('aria-pressed')).toBe('true');

    await act(async () => rebuilt.resolve(pdfOf('plain')));
    await screen.findByRole('img', { name: 'Page 1 of 1' });
    await userEvent.click(button('Download PDF'));
    expect(savePdfFile).toHaveBeenCalledWith(expect.any(Blob), 'Sheet-plain.pdf');
  });

  it('shows one variant without a group', async () => {
    open({ variants: [{ id: 'only', label: 'Only' }] });
    await screen.findByRole('img');
    expect(screen.queryByRole('group')).toBeNull();
  });

  it('ignores a build that finishes after its variant was left', async () => {
    const first = deferred<Blob>();
    const { build } = open({ variants: [{ id: 'a', label: 'A' }, { id: 'b', label: 'B' }] });
    build.mockReset();
    build.mockReturnValueOnce(first.promise).mockResolvedValueOnce(pdfOf('a'));
    await screen.findByRole('img');
    await userEvent.click(button('B'));
    await userEvent.click(button('A'));
    await screen.findByRole('img');
    const renders = vi.mocked(renderPdfPages).mock.calls.length;
    await act(async () => first.resolve(pdfOf('b')));
    expect(vi.mocked(renderPdfPages).mock.calls.length).toBe(renders);
  });

  it.each<[string, () => Promise<Blob>, boolean, string]>([
    ['the rendering fails', async () => pdfOf(), true, 'The preview couldn’t be shown, but the PDF is ready: you can still download or print it.'],
    ['the build fails', async () => Promise.reject(new Error('engine')), false, 'The PDF couldn’t be created. Close this and try again.'],
  ])('tells when %s, and whether the PDF can still be saved', async (_title, build, usable, text) => {
    vi.mocked(renderPdfPages).mockRejectedValue(new Error('Canvas is not available.'));
    const { onDownloaded } = open({ build });
    expect((await screen.findByRole('alert')).textContent).toBe(text);
    expect(button('Download PDF').disabled).toBe(!usable);
    if (usable) {
      await userEvent.click(button('Download PDF'));
      expect(onDownloaded).toHaveBeenCalledTimes(1);
    }
  });

  it.each<[string, boolean, number]>([
    ['a completed save', true, 1],
    ['a cancelled save dialog', false, 0],
  ])('calls onDownloaded after %s', async (_title, saved, calls) => {
    vi.mocked(savePdfFile).mockResolvedValue(saved);
    const { onDownloaded } = open();
    await screen.findByRole('img');
    await userEvent.click(button('Download PDF'));
    expect(onDownloaded).toHaveBeenCalledTimes(calls);
  });

  it.each<[string, string, () => void, string]>([
    ['Print', 'Preparing…', () => vi.mocked(printPdfFile).mockRejectedValue(new Error('x')), 'The PDF couldn’t be printed.'],
    ['Download PDF', 'Saving…', () => vi.mocked(savePdfFile).mockRejectedValue(new Error('x')), 'The PDF couldn’t be saved.'],
  ])('%s shows "%s" while busy and its own message when it fails', async (label, busyLabel, failNext, message) => {
    const action = deferred<void>();
    const mocked = label === 'Print' ? vi.mocked(printPdfFile) : vi.mocked(savePdfFile);
    mocked.mockReturnValueOnce(action.promise as never);
    open();
    await screen.findByRole('img');
    await userEvent.click(button(label));
    expect(button(busyLabel).disabled).toBe(true);
    expect(button(label === 'Print' ? 'Download PDF' : 'Print').disabled).toBe(true);
    await act(async () => action.resolve());
    expect(button(label).disabled).toBe(false);

    failNext();
    await userEvent.click(button(label));
    expect(screen.getByRole('alert').textContent).toBe(message);
  });

  it('passes the body and file name to printing', async () => {
    open({ filename: 'Invoice INV-7.pdf' });
    await screen.findByRole('img');
    await userEvent.click(button('Print'));
    const [body, name] = vi.mocked(printPdfFile).mock.calls[0];
    expect(await body.text()).toBe('%PDF single');
    expect(name).toBe('Invoice INV-7.pdf');
  });

  it('closes by Escape, which no other handler sees, and by a press on the backdrop only', async () => {
    const outside = vi.fn();
    document.addEventListener('keydown', outside);
    const { onClose } = open();
    await screen.findByRole('img');
    await userEvent.keyboard('{Escape}');
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(outside).not.toHaveBeenCalled();
    fireEvent.mouseDown(screen.getByRole('dialog'));
    expect(onClose).toHaveBeenCalledTimes(1);
    fireEvent.mouseDown(document.querySelector('.pdf-preview-overlay')!);
    expect(onClose).toHaveBeenCalledTimes(2);
    document.removeEventListener('keydown', outside);
  });

  it('stays open on Escape and backdrop presses while saving', async () => {
    vi.mocked(savePdfFile).mockReturnValueOnce(new Promise(() => {}));
    const { onClose } = open();
    await screen.findByRole('img');
    await userEvent.click(button('Download PDF'));
    await userEvent.keyboard('{Escape}');
    fireEvent.mouseDown(document.querySelector('.pdf-preview-overlay')!);
    expect(onClose).not.toHaveBeenCalled();
  });

  it('speaks Spanish with the suite language, its failure included', async () => {
    act(() => setModuleLanguage('es'));
    open();
    expect(screen.getByText('Vista previa del PDF')).toBeTruthy();
    expect([button('Imprimir'), button('Descargar PDF'), button('Cerrar vista previa')].every(Boolean)).toBe(true);
    await screen.findByRole('img', { name: 'Página 1 de 1' });
    cleanup();
    open({ build: async () => Promise.reject(new Error('no fonts')) });
    expect((await screen.findByRole('alert')).textContent).toBe('No se pudo crear el PDF. Cierra esto y vuelve a intentarlo.');
  });

  it('uses the build it was opened with for its whole life', async () => {
    const later = vi.fn(async () => pdfOf('later'));
    const first = vi.fn(async (variant?: string) => pdfOf(variant));
    const props = { title: 'T', filename: 'f.pdf', onClose: () => {}, variants: [{ id: 'a', label: 'A' }, { id: 'b', label: 'B' }] };
    const { rerender } = render(<PdfPreviewDialog {...props} build={first} />);
    await screen.findByRole('img');
    rerender(<PdfPreviewDialog {...props} build={later} />);
    await userEvent.click(button('B'));
    await screen.findByRole('img');
    expect(later).not.toHaveBeenCalled();
    expect(first).toHaveBeenLastCalledWith('b');
  });
});
