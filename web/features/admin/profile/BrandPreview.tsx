import { useTranslation } from 'react-i18next';
import type { DocumentBrand } from '../../../core/branding/DocumentBrand';

/** The header of a generated document as the form now reads. */
export function BrandPreview({ brand }: { brand: DocumentBrand }) {
  const { t } = useTranslation();
  return (
    <figure className="adm-brand-preview" aria-label={t('admin.profile.preview.label')}>
      {brand.logo && <img src={brand.logo.dataUrl} alt="" className="adm-brand-preview-logo" />}
      <strong>{brand.name}</strong>
      {brand.details.map((line) => (
        <span key={line}>{line}</span>
      ))}
      <hr />
    </figure>
  );
}
