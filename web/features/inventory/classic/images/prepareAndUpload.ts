import { uploadErrorCode, type ImageErrorCode } from './imageErrorCodes';
import { optimizeImage } from './optimizeImage';

export type UploadOutcome<R> = { ok: true; result: R } | { ok: false; code: ImageErrorCode };

/** Prepares the chosen photo and hands it to `upload`; every failure becomes the code the widget shows. */
export async function prepareAndUpload<R>(
  file: File,
  upload: (image: { blob: Blob; fileName: string }) => Promise<R>,
): Promise<UploadOutcome<R>> {
  try {
    const { blob, fileName } = await optimizeImage(file);
    return { ok: true, result: await upload({ blob, fileName }) };
  } catch (failure) {
    return { ok: false, code: uploadErrorCode(failure) };
  }
}
