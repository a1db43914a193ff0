import type { newWorkspaceOwner } from './newAccount';
import { STAND_IN } from './standIn';

/** A red 2 × 2 PNG, small enough to upload as it is. */
export const PNG_BYTES = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAFklEQVR4nGP8z8DAwMDAxMDAwMDAAAANHQEDasKb6QAAAABJRU5ErkJggg==',
  'base64',
);

type Api = Awaited<ReturnType<typeof newWorkspaceOwner>>['api'];

/** Uploads a picture for a product and registers it, as the older editor's gallery does. */
export async function addProductPicture(api: Api, productId: string): Promise<void> {
  const slot = (await api('POST', `/api/v1/products/${productId}/upload-url`, {
    content_type: 'image/png',
    content_length: PNG_BYTES.length,
  })) as { upload_url: string; s3_key: string; public_url: string };
  const stored = await fetch(slot.upload_url.replace(/^https?:\/\/[^/]+/, STAND_IN), {
    method: 'PUT',
    headers: { 'Content-Type': 'image/png' },
    body: PNG_BYTES,
  });
  if (!stored.ok) throw new Error(`upload: ${stored.status}`);
  await api('POST', `/api/v1/products/${productId}/images`, { s3_key: slot.s3_key, public_url: slot.public_url, is_primary: false });
}
