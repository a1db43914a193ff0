import type { StorefrontCategory } from '../api/StorefrontService';
import { StorefrontLink } from '../app/StorefrontLink';
import { productCountText } from './productCountText';
import { StorefrontImage } from './StorefrontImage';

export function CategoryCard({ category }: { category: StorefrontCategory }) {
  return (
    <StorefrontLink to={{ name: 'category', id: category.id }} className="sf-category-card">
      <span className="sf-category-card-media">
        {category.imageUrl ? <StorefrontImage url={category.imageUrl} alt="" width={600} /> : <span className="sf-image-placeholder" />}
      </span>
      <span className="sf-category-card-caption">
        <strong>{category.name}</strong>
        <small>{productCountText(category.productCount)}</small>
      </span>
    </StorefrontLink>
  );
}
