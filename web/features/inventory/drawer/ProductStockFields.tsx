import { useT } from '../../../core/i18n/useT';
import type { FormState } from '../../../core/forms/useForm';
import { PRODUCT_CONDITIONS, type ProductCondition } from '../model/productConditions';
import { marginNote } from './marginNote';
import { ProductField } from './ProductField';
import type { ProductFormField, ProductFormValues } from './ProductFormValues';

export interface DrawerStore {
  id: string;
  name: string;
}

export interface ProductStockFieldsProps {
  values: ProductFormValues;
  set: (field: ProductFormField, value: string | boolean) => void;
  form: FormState<ProductFormValues>;
  editing: boolean;
  stores: readonly DrawerStore[];
  currentStoreId: string;
  locationId: string;
  onLocationId: (id: string) => void;
  knownLocations?: readonly string[];
}

export function ProductStockFields({ values, set, form, editing, stores, currentStoreId, locationId, onLocationId, knownLocations = [] }: ProductStockFieldsProps) {
  const { t } = useT('inventory');
  const plain = (field: ProductFormField) => ({
    value: values[field] as string,
    onChange: (event: { target: { value: string } }) => set(field, event.target.value),
  });
  const chooses = !editing && stores.length > 1 && stores.every((store) => store.id);
  const shownStore =
    stores.find((store) => store.id === (editing ? currentStoreId : locationId)) ?? (editing ? undefined : stores[0]);
  const margin = marginNote(values.unitPrice, values.cost);
  const locationHint = editing ? t('drawer.fields.locationEditHint') : chooses ? t('drawer.fields.locationNewHint') : undefined;

  return (
    <div className="product-form-grid">
      <ProductField label={t('drawer.fields.quantity')} required form={form} name="quantity">
        <input type="number" min={0} {...plain('quantity')} {...form.field('quantity')} />
      </ProductField>
      <ProductField label={t('drawer.fields.reorderPoint')} required form={form} name="reorderPoint">
        <input type="number" min={0} {...plain('reorderPoint')} {...form.field('reorderPoint')} />
      </ProductField>
      <ProductField label={t('drawer.fields.location')} form={form} hint={locationHint}>
        {chooses ? (
          <select aria-label={t('drawer.fields.location')} value={locationId} onChange={(event) => onLocationId(event.target.value)}>
            {stores.map((store) => (
              <option key={store.id} value={store.id}>
                {store.name}
              </option>
            ))}
          </select>
        ) : (
          <input type="text" readOnly disabled value={shownStore?.name ?? ''} />
        )}
      </ProductField>
      <ProductField label={t('drawer.fields.shelf')} form={form} hint={t('drawer.fields.shelfHint')}>
        <input
          type="text"
          aria-label={t('drawer.fields.shelf')}
          maxLength={64}
          list="inventory-known-locations"
          {...plain('location')}
          placeholder={t('drawer.fields.shelfPlaceholder')}
        />
        <datalist id="inventory-known-locations">
          {knownLocations.map((shelf) => (
            <option key={shelf} value={shelf} />
          ))}
        </datalist>
      </ProductField>
      <ProductField label={t('drawer.fields.price')} required form={form} name="unitPrice">
        <input type="number" min={0} step={0.01} placeholder="0.00" {...plain('unitPrice')} {...form.field('unitPrice')} />
      </ProductField>
      <ProductField label={t('drawer.fields.cost')} form={form} name="cost">
        <input type="number" min={0} step={0.01} placeholder="0.00" {...plain('cost')} {...form.field('cost')} />
        {margin && (
          <span className={margin.kind === 'belowCost' ? 'product-margin negative' : 'product-margin'} aria-hidden="true">
            {margin.kind === 'belowCost' ? t('drawer.fields.belowCost') : t('drawer.fields.margin', { margin: margin.margin })}
          </span>
        )}
      </ProductField>
      <ProductField label={t('drawer.fields.condition')} form={form}>
        <select value={values.condition} onChange={(event) => set('condition', event.target.value as ProductCondition)}>
          {PRODUCT_CONDITIONS.map((condition) => (
            <option key={condition} value={condition}>
              {t(`conditions.${condition}`)}
            </option>
          ))}
        </select>
      </ProductField>
      <div className="product-field">
        <span>{t('drawer.fields.salesTax')}</span>
        <label className="product-checkbox">
          <input type="checkbox" checked={values.taxable} onChange={(event) => set('taxable', event.target.checked)} />
          {t('drawer.fields.taxable')}
        </label>
      </div>
    </div>
  );
}
