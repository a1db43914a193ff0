import { X } from 'lucide-react';
import { useTranslation } from 'react-i18next';

/** The remove control in a picture's top right corner. */
export function RemoveImageButton({ disabled, onClick }: { disabled: boolean; onClick: () => void }) {
  const { t } = useTranslation();
  return (
    <button
      type="button"
      aria-label={t('product.image.remove')}
      title={t('product.image.remove')}
      disabled={disabled}
      onClick={onClick}
      className="absolute right-1 top-1 rounded-full bg-white/90 p-1 text-slate-700 shadow hover:bg-white disabled:opacity-50"
    >
      <X size={14} aria-hidden="true" />
    </button>
  );
}
