import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { loadPdfJs } from '../lazy/loadPdfJs';
import { renderPdfPages } from './renderPdfPages';

vi.mock('../lazy/loadPdfJs', () => ({ loadPdfJs: vi.fn() }));

const destroy = vi.fn(async () => {});
const rendered: number[] = [];

/** A renderer with Letter pages (612 × 792 points) whose drawing the test can hold back. */
function fakeRenderer(pages: number, onRender: (page: number) => Promise<void> = async () => {}) {
  const page = (number: number) => ({
    getViewport: ({ scale }: { scale: number }) => ({ width: 612 * scale, height: 792 * scale }),
    render: () => ({ promise: onRender(number).then(() => void rendered.push(number)) }),
  });
  const getDocument = vi.fn(() => ({
    promise: Promise.resolve({ numPages: pages, getPage: async (number: number) => page(number) }),
    destroy,
  }));
  vi.mocked(loadPdfJs).mockResolvedValue({ getDocument } as never);
  return getDocument;
}

beforeEach(() => {
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockImplementation((() => ({})) as never);
});

afterEach(() => {
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
  rendered.length = 0;
  destroy.mockClear();
});

const body = () => new Blob([new Uint8Array([37, 80, 68, 70])]);
const pageLabel = (number: number, count: number) => `${number}/${count}`;

it.each<[number | undefined, number, number]>([
  [2, 1632, 2112],
  [1, 816, 1056],
  [undefined, 816, 1056],
  [1.5, 1224, 1584],
])('at a pixel ratio of %s draws Letter pages into canvases of %i × %i', async (ratio, width, height) => {
  vi.stubGlobal('devicePixelRatio', ratio);
  const getDocument = fakeRenderer(2);
  const container = document.createElement('div');
  await expect(renderPdfPages(body(), container, { width: 816, isCancelled: () => false, pageLabel })).resolves.toBe(2);
  expect(getDocument).toHaveBeenCalledWith({ data: new Uint8Array([37, 80, 68, 70]) });
  const canvases = [...container.querySelectorAll('canvas')];
  expect(canvases.map((canvas) => [canvas.width, canvas.height])).toEqual([[width, height], [width, height]]);
  expect(canvases.map((canvas) => canvas.getAttribute('aria-label'))).toEqual(['1/2', '2/2']);
  expect(canvases.every((canvas) => canvas.className === 'pdf-preview-page' && canvas.getAttribute('role') === 'img')).toBe(true);
  expect(destroy).toHaveBeenCalledTimes(1);
});

it('appends each page as it finishes and adds none after a cancel', async () => {
  let cancelled = false;
  let releaseSecond!: () => void;
  fakeRenderer(3, (page) => (page === 2 ? new Promise<void>((resolve) => (releaseSecond = resolve)) : Promise.resolve()));
  const container = document.createElement('div');
  const running = renderPdfPages(body(), container, { width: 816, isCancelled: () => cancelled, pageLabel });
  await vi.waitFor(() => expect(container.children).toHaveLength(1));
  cancelled = true;
  releaseSecond();
  await expect(running).resolves.toBe(3);
  expect(container.children).toHaveLength(1);
  expect(rendered).toEqual([1, 2]);
  expect(destroy).toHaveBeenCalledTimes(1);
});

it('fails without a drawing context, and still releases the document', async () => {
  fakeRenderer(1);
  vi.mocked(HTMLCanvasElement.prototype.getContext).mockReturnValue(null);
  await expect(renderPdfPages(body(), document.createElement('div'), { width: 816, isCancelled: () => false, pageLabel })).rejects.toThrow('Canvas is not available.');
  expect(destroy).toHaveBeenCalledTimes(1);
});
