import { useTranslation } from 'react-i18next';
import { IMAGE_ERROR_KEYS, type ImageErrorCode } from './imageErrorCodes';

/** The uploading line and the error alert under a picture widget. */
export function ImageStatus({ uploading, error }: { uploading: boolean; error: ImageErrorCode | null }) {
  const { t } = useTranslation();
  return (
    <>
      {uploading && <p className="text-sm text-slate-500">{t('product.image.uploading')}</p>}
      {error && (
        <p role="alert" className="text-sm text-red-600">
          {t(IMAGE_ERROR_KEYS[error])}
        </p>
      )}
    </>
  );
}
