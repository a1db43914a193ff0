import { uploadThroughAddress, type UploadAddress } from '../../../../core/api/uploadThroughAddress';

export interface ImageUploadAddress extends UploadAddress {
  s3_key: string;
  public_url: string;
}

/** The three steps of a picture upload, with the bytes read whole and sent under the checked type. */
export async function uploadImageBytes<R>(
  blob: Blob,
  contentType: string,
  steps: {
    ask: (announced: { content_type: string; content_length: number }) => Promise<ImageUploadAddress>;
    attach: (address: ImageUploadAddress) => Promise<R>;
    refused: (status: number) => Error;
  },
): Promise<R> {
  const bytes = await blob.arrayBuffer();
  return uploadThroughAddress(new Blob([bytes], { type: contentType }), steps);
}
