import { Upload } from 'lucide-react';
import { useTranslation } from 'react-i18next';

interface UploadLabelProps {
  inputId: string;
  disabled: boolean;
  multiple?: boolean;
  onFiles: (files: File[], input: HTMLInputElement) => void;
}

/** A button-styled label for a hidden file input that accepts pictures. */
export function UploadLabel({ inputId, disabled, multiple = false, onFiles }: UploadLabelProps) {
  const { t } = useTranslation();
  return (
    <>
      <label
        htmlFor={inputId}
        aria-disabled={disabled || undefined}
        className={`inline-flex cursor-pointer items-center gap-2 rounded-lg border border-slate-300 bg-white px-3 py-1.5 text-sm font-medium text-slate-700 hover:bg-slate-50 ${
          disabled ? 'pointer-events-none opacity-50' : ''
        }`}
      >
        <Upload size={16} aria-hidden="true" />
        {t('product.image.upload')}
      </label>
      <input
        id={inputId}
        type="file"
        accept="image/*"
        multiple={multiple}
        className="sr-only"
        disabled={disabled}
        onChange={(event) => onFiles(Array.from(event.target.files ?? []), event.target)}
      />
    </>
  );
}
