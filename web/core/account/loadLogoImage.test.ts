import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { apiGetBlob } from '../api/apiGetBlob';
import { decodeImage } from './decodeImage';
import { loadLogoImage } from './loadLogoImage';

vi.mock('../api/apiGetBlob', () => ({ apiGetBlob: vi.fn() }));
vi.mock('./decodeImage', () => ({ decodeImage: vi.fn() }));

const createObjectURL = vi.fn(() => 'blob:logo-1');
const revokeObjectURL = vi.fn();
const drawImage = vi.fn();

beforeEach(() => {
  vi.mocked(apiGetBlob).mockResolvedValue(new Blob(['png'], { type: 'image/png' }));
  Object.assign(URL, { createObjectURL, revokeObjectURL });
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockImplementation((() => ({ drawImage })) as never);
  vi.spyOn(HTMLCanvasElement.prototype, 'toDataURL').mockImplementation(function (this: HTMLCanvasElement, type?: string) {
    return `data:${type};w=${this.width};h=${this.height}`;
  });
});

afterEach(() => {
  vi.restoreAllMocks();
  vi.resetAllMocks();
});

const image = (naturalWidth: number, naturalHeight: number) => ({ naturalWidth, naturalHeight }) as HTMLImageElement;

it.each<[number, number, number, number]>([
  [1440, 360, 720, 180],
  [300, 100, 300, 100],
])('draws a %i × %i logo as a %i × %i PNG and releases its address', async (width, height, targetWidth, targetHeight) => {
  vi.mocked(decodeImage).mockResolvedValue(image(width, height));
  await expect(loadLogoImage('ws 1')).resolves.toEqual({
    dataUrl: `data:image/png;w=${targetWidth};h=${targetHeight}`,
    width: targetWidth,
    height: targetHeight,
  });
  expect(apiGetBlob).toHaveBeenCalledWith('/api/v1/workspaces/ws%201/logo');
  expect(drawImage).toHaveBeenCalledWith(expect.anything(), 0, 0, targetWidth, targetHeight);
  expect(revokeObjectURL).toHaveBeenCalledWith('blob:logo-1');
});

it('rejects a file that does not decode, and still releases its address', async () => {
  vi.mocked(decodeImage).mockRejectedValue(new Error('The logo could not be read.'));
  await expect(loadLogoImage('ws')).rejects.toThrow('The logo could not be read.');
  expect(decodeImage).toHaveBeenCalledWith('blob:logo-1', 'The logo could not be read.');
  expect(revokeObjectURL).toHaveBeenCalledWith('blob:logo-1');
});

it('gives no logo without a drawing context', async () => {
  vi.mocked(decodeImage).mockResolvedValue(image(10, 10));
  vi.mocked(HTMLCanvasElement.prototype.getContext).mockReturnValue(null);
  await expect(loadLogoImage('ws')).resolves.toBeUndefined();
  expect(revokeObjectURL).toHaveBeenCalledWith('blob:logo-1');
});
