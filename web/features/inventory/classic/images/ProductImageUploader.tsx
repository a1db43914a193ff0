import { useState } from 'react';
import { ImageStatus } from './ImageStatus';
import type { ImageErrorCode } from './imageErrorCodes';
import { prepareAndUpload } from './prepareAndUpload';
import { ProductImage } from './ProductImage';
import { RemoveImageButton } from './RemoveImageButton';
import { UploadLabel } from './UploadLabel';

interface ProductImageUploaderProps<R> {
  imageUrl?: string;
  imageKey?: string;
  alt?: string;
  onUpload: (image: { blob: Blob; fileName: string }) => Promise<R>;
  onRemove: () => Promise<R>;
  onSuccess?: (result: R) => void;
  onError?: (code: ImageErrorCode) => void;
  inputId?: string;
  imageClassName?: string;
}

/** One picture with upload and removal through the caller's operations; only a picture with a key can be removed. */
export function ProductImageUploader<R>({
  imageUrl,
  imageKey,
  alt = '',
  onUpload,
  onRemove,
  onSuccess,
  onError,
  inputId = 'single-image-input',
  imageClassName = 'h-32 w-full object-cover',
}: ProductImageUploaderProps<R>) {
  const [uploading, setUploading] = useState(false);
  const [removing, setRemoving] = useState(false);
  const [error, setError] = useState<ImageErrorCode | null>(null);
  const busy = uploading || removing;

  const show = (code: ImageErrorCode) => {
    setError(code);
    onError?.(code);
  };

  const upload = async (file: File | undefined, input: HTMLInputElement) => {
    if (!file || busy) return;
    setUploading(true);
    setError(null);
    const outcome = await prepareAndUpload(file, onUpload);
    if (outcome.ok) onSuccess?.(outcome.result);
    else show(outcome.code);
    setUploading(false);
    input.value = '';
  };

  const remove = async () => {
    if (busy || !imageKey) return;
    setRemoving(true);
    setError(null);
    try {
      onSuccess?.(await onRemove());
    } catch {
      show('removeFailed');
    }
    setRemoving(false);
  };

  return (
    <div className="flex flex-col gap-2">
      <div className="relative overflow-hidden rounded-lg border border-slate-200">
        <ProductImage src={imageUrl} alt={alt} className={imageClassName} />
        {imageKey && <RemoveImageButton disabled={busy} onClick={() => void remove()} />}
      </div>
      <div>
        <UploadLabel inputId={inputId} disabled={busy} onFiles={(files, input) => void upload(files[0], input)} />
      </div>
      <ImageStatus uploading={uploading} error={error} />
    </div>
  );
}
