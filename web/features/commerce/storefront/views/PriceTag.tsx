import { useStorefront } from '../app/StorefrontContext';

interface PriceTagProps {
  price: number;
  compareAtPrice?: number | null;
  size?: 'md' | 'lg';
  from?: boolean;
}

const savingPercent = (price: number, compareAt: number) => Math.round(((compareAt - price) / compareAt) * 100);

export function PriceTag({ price, compareAtPrice = null, size = 'md', from = false }: PriceTagProps) {
  const { formatPrice } = useStorefront();
  const onSale = compareAtPrice != null && compareAtPrice > price;
  return (
    <span className={`sf-price sf-price-${size}`}>
      {from && <span className="sf-price-from">From</span>}
      <span className="sf-price-now">{formatPrice(price)}</span>
      {onSale && (
        <>
          <s className="sf-price-was">{formatPrice(compareAtPrice)}</s>
          <span className="sf-price-saving">-{savingPercent(price, compareAtPrice)}%</span>
        </>
      )}
    </span>
  );
}
