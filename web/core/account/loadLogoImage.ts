import { apiGetBlob } from '../api/apiGetBlob';
import { API_ENDPOINTS } from '../api/endpoints';
import type { BrandLogoImage } from '../branding/DocumentBrand';
import { decodeImage } from './decodeImage';
import { logoTargetSize } from './logoTargetSize';

/** The workspace's logo as a small PNG data URL, decoded once so documents embed it without fetching. */
export async function loadLogoImage(workspaceId: string): Promise<BrandLogoImage | undefined> {
  const blob = await apiGetBlob(API_ENDPOINTS.workspaces.logo(encodeURIComponent(workspaceId)));
  const url = URL.createObjectURL(blob);
  try {
    const image = await decodeImage(url, 'The logo could not be read.');
    const { width, height } = logoTargetSize(image.naturalWidth, image.naturalHeight);
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d');
    if (!context) return undefined;
    context.drawImage(image, 0, 0, width, height);
    return { dataUrl: canvas.toDataURL('image/png'), width, height };
  } finally {
    URL.revokeObjectURL(url);
  }
}
