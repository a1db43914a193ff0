import { ProductImage } from '../images/ProductImage';
import { EditorCard } from './EditorField';

/** The catalogue's pictures that a create will attach. */
export function CatalogImagesCard({ urls }: { urls: string[] }) {
  const count = urls.length;
  return (
    <EditorCard title="Catalog Images">
      <p className="text-sm text-slate-600">{`These ${count} image${count === 1 ? '' : 's'} from the product catalog will be attached to the product when you save.`}</p>
      <ul className="grid grid-cols-2 gap-3 sm:grid-cols-3 lg:grid-cols-4">
        {urls.map((url, index) => (
          <li key={url} className="rounded-lg border border-slate-200 bg-white p-1">
            <ProductImage src={url} alt={`Catalog image ${index + 1} of ${count}`} className="h-32 w-full object-contain" />
          </li>
        ))}
      </ul>
    </EditorCard>
  );
}
