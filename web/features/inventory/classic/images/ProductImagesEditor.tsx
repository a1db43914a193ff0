import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { ImageStatus } from './ImageStatus';
import type { PendingImage } from './PendingImage';
import { RemoveImageButton } from './RemoveImageButton';
import { UploadLabel } from './UploadLabel';

interface ProductImagesEditorProps {
  images: PendingImage[];
  onAdd: (files: File[]) => void;
  onRemove: (id: string) => void;
  disabled?: boolean;
  alt?: string;
}

/** Pictures chosen before the product exists; a chosen file that is not a picture shows the size-and-type alert. */
export function ProductImagesEditor({ images, onAdd, onRemove, disabled = false, alt = '' }: ProductImagesEditorProps) {
  const { t } = useTranslation();
  const [refused, setRefused] = useState(false);

  const choose = (files: File[], input: HTMLInputElement) => {
    const pictures = files.filter((file) => file.type.startsWith('image/'));
    setRefused(pictures.length < files.length);
    if (pictures.length > 0) onAdd(pictures);
    input.value = '';
  };

  return (
    <section className="flex flex-col gap-3 rounded-xl border border-slate-200 bg-white p-4">
      <h3 className="font-semibold text-slate-800">{t('product.image.upload')}</h3>
      <div>
        <UploadLabel inputId="pending-image-input" multiple disabled={disabled} onFiles={choose} />
      </div>
      <ImageStatus uploading={false} error={refused ? 'sizeType' : null} />
      {images.length > 0 && (
        <div className="grid grid-cols-2 gap-3 sm:grid-cols-3 lg:grid-cols-4">
          {images.map((image) => (
            <div key={image.id} className="relative overflow-hidden rounded-lg border border-slate-200">
              <img src={image.previewUrl} alt={alt} className="h-32 w-full object-cover" />
              <RemoveImageButton disabled={disabled} onClick={() => onRemove(image.id)} />
            </div>
          ))}
        </div>
      )}
    </section>
  );
}
