import { useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { deleteProductImage, uploadProductImage } from '../api/classicProductsApi';
import type { GalleryEntry } from './GalleryEntry';
import { ImageStatus } from './ImageStatus';
import type { ImageErrorCode } from './imageErrorCodes';
import { prepareAndUpload } from './prepareAndUpload';
import { ProductImage } from './ProductImage';
import { RemoveImageButton } from './RemoveImageButton';
import { sameImages } from './sameImages';
import { UploadLabel } from './UploadLabel';

interface ProductGalleryProps {
  productId: string;
  initialImages?: GalleryEntry[];
  initialImageUrls?: string[];
  alt?: string;
}

/** The pictures of a saved product, with upload and removal; one upload and one removal at a time. */
export function ProductGallery({ productId, initialImages, initialImageUrls, alt = '' }: ProductGalleryProps) {
  const { t } = useTranslation();
  const initial = initialImages ?? (initialImageUrls ?? []).map((url) => ({ url }));
  const [images, setImages] = useState<GalleryEntry[]>(initial);
  const seen = useRef(initial);
  if (!sameImages(seen.current, initial)) {
    seen.current = initial;
    setImages(initial);
  }
  const [uploading, setUploading] = useState(false);
  const [removingKey, setRemovingKey] = useState<string | null>(null);
  const [error, setError] = useState<ImageErrorCode | null>(null);

  const upload = async (file: File | undefined, input: HTMLInputElement) => {
    if (!file || uploading) return;
    setUploading(true);
    setError(null);
    const outcome = await prepareAndUpload(file, (image) => uploadProductImage(productId, image));
    if (outcome.ok) setImages((current) => [...current, { url: outcome.result.url, key: outcome.result.s3_key }]);
    else setError(outcome.code);
    setUploading(false);
    input.value = '';
  };

  const remove = async (key: string) => {
    if (removingKey) return;
    setRemovingKey(key);
    setError(null);
    try {
      await deleteProductImage(productId, key);
      setImages((current) => current.filter((entry) => entry.key !== key));
    } catch {
      setError('removeFailed');
    }
    setRemovingKey(null);
  };

  return (
    <section className="flex flex-col gap-3 rounded-xl border border-slate-200 bg-white p-4">
      <h3 className="font-semibold text-slate-800">{t('product.image.upload')}</h3>
      <div>
        <UploadLabel inputId="product-image-input" disabled={uploading} onFiles={(files, input) => void upload(files[0], input)} />
      </div>
      <ImageStatus uploading={uploading} error={error} />
      {images.length > 0 && (
        <div className="grid grid-cols-2 gap-3 sm:grid-cols-3 lg:grid-cols-4">
          {images.map((entry, index) => (
            <div key={`${entry.url}-${index}`} className="relative overflow-hidden rounded-lg border border-slate-200">
              <ProductImage src={entry.url} alt={alt} className="h-32 w-full object-cover" />
              {entry.key && <RemoveImageButton disabled={removingKey !== null} onClick={() => void remove(entry.key!)} />}
            </div>
          ))}
        </div>
      )}
    </section>
  );
}
