import { useTranslation } from 'react-i18next';
import { useParams } from 'react-router-dom';
import { sanitizeColor } from '../../../../core/reference/sanitizeColor';
import { ProductImage } from '../images/ProductImage';
import { clampAltText } from './clampAltText';
import { shownAttributes } from './shownAttributes';
import { shownPictures } from './shownPictures';
import { useClassicProduct } from './useClassicProduct';

const MAX_THUMBNAILS = 10;

/** A product's public, read-only page: pictures, name, description, colour and customer-facing attributes. */
export function ProductPage() {
  const { t } = useTranslation();
  const { productId } = useParams();
  const { data: product, loading, error } = useClassicProduct(productId);

  if (loading) return <p className="flex min-h-screen items-center justify-center text-slate-600">{t('common.loading')}</p>;
  if (error || !product) {
    return <p className="flex min-h-screen items-center justify-center text-red-600">{t('product.notFound')}</p>;
  }
  const images = shownPictures(product);
  const name = product.name ?? '';
  const color = sanitizeColor(product.color);
  const attributes = shownAttributes(product.customer_attributes);
  const thumbnails = images.slice(1, 1 + MAX_THUMBNAILS);

  return (
    <main className="min-h-screen bg-white px-4 py-10">
      <div className="mx-auto grid max-w-4xl gap-8 md:grid-cols-2">
        <div className="flex flex-col gap-4">
          <ProductImage src={images[0]} alt={clampAltText(t('product.image.alt', { name }))} className="h-auto w-full rounded-xl" />
          {thumbnails.length > 0 && (
            <section>
              <h2 className="sr-only">{t('product.gallery.label')}</h2>
              <ul aria-label={t('product.gallery.label')} className="grid grid-cols-3 gap-2 sm:grid-cols-5">
                {thumbnails.map((url, index) => (
                  <li key={`${url}-${index}`}>
                    <ProductImage
                      src={url}
                      alt={clampAltText(t('product.gallery.thumbnailAlt', { index: index + 1, name }))}
                      className="aspect-square w-full rounded-lg object-cover"
                    />
                  </li>
                ))}
              </ul>
            </section>
          )}
        </div>
        <div className="flex flex-col gap-4">
          <h1 className="text-3xl font-bold text-slate-900">{name}</h1>
          {product.description && <p className="text-slate-700">{product.description}</p>}
          {color && <p className="text-slate-700">{`${t('product.color')}: ${color}`}</p>}
          {attributes.length > 0 && (
            <dl className="grid grid-cols-[auto_1fr] gap-x-4 gap-y-2 text-sm">
              {attributes.map(([key, value]) => (
                <div key={key} className="contents">
                  <dt className="font-medium text-slate-600">{`${t(`product.attributes.${key}`, key)}:`}</dt>
                  <dd className="text-slate-900">{value}</dd>
                </div>
              ))}
            </dl>
          )}
        </div>
      </div>
    </main>
  );
}
