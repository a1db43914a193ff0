import { useT } from '../../../core/i18n/useT';
import type { FormState } from '../../../core/forms/useForm';
import { ProductField } from './ProductField';
import type { ProductFormField, ProductFormValues } from './ProductFormValues';
import { SuggestionInput } from './SuggestionInput';

export interface CategoryCreation {
  text: string;
  error: string;
  onText: (text: string) => void;
  onAdd: () => void;
}

export interface ProductBasicFieldsProps {
  values: ProductFormValues;
  set: (field: ProductFormField, value: string) => void;
  form: FormState<ProductFormValues>;
  productNameSuggestions?: readonly string[];
  brandSuggestions?: readonly string[];
  supplierSuggestions?: readonly string[];
  categories: readonly string[];
  /** Absent: no control to create a category. */
  categoryCreation?: CategoryCreation;
}

export function ProductBasicFields({
  values,
  set,
  form,
  productNameSuggestions,
  brandSuggestions,
  supplierSuggestions,
  categories,
  categoryCreation,
}: ProductBasicFieldsProps) {
  const { t } = useT('inventory');
  const categoryOptions = [...new Set(categories)];
  if (values.category && !categoryOptions.includes(values.category)) categoryOptions.push(values.category);
  const text = (field: ProductFormField) => ({ value: values[field] as string, onChange: (value: string) => set(field, value) });
  const plain = (field: ProductFormField) => ({
    value: values[field] as string,
    onChange: (event: { target: { value: string } }) => set(field, event.target.value),
  });

  return (
    <div className="product-basic-fields">
      <ProductField label={t('drawer.fields.name')} required form={form} name="name">
        <SuggestionInput {...text('name')} {...form.field('name')} suggestions={productNameSuggestions} placeholder={t('drawer.fields.namePlaceholder')} />
      </ProductField>
      <ProductField label={t('drawer.fields.sku')} form={form} name="sku" hint={t('drawer.fields.skuHint')}>
        <input type="text" {...plain('sku')} {...form.field('sku')} placeholder={t('drawer.fields.skuPlaceholder')} />
      </ProductField>
      <ProductField label={t('drawer.fields.modelSerial')} form={form}>
        <input type="text" {...plain('serialNumber')} placeholder="SN-000000" />
        <small className="product-serial-hint" aria-hidden="true">
          {t('drawer.fields.modelSerialHint')}
        </small>
      </ProductField>
      <ProductField label={t('drawer.fields.brand')} form={form}>
        <SuggestionInput {...text('brand')} suggestions={brandSuggestions} placeholder={t('drawer.fields.brandPlaceholder')} />
      </ProductField>
      <ProductField label={t('drawer.fields.modelNumber')} form={form}>
        <input type="text" {...plain('modelNumber')} placeholder={t('drawer.fields.modelNumberPlaceholder')} />
      </ProductField>
      <div className="product-field">
        <label htmlFor="product-category-select">
          <span>{t('drawer.fields.category')}</span>
        </label>
        <div className="product-category-control">
          <select id="product-category-select" {...plain('category')}>
            <option value="">{t('drawer.fields.selectCategory')}</option>
            {categoryOptions.map((name) => (
              <option key={name} value={name}>
                {name}
              </option>
            ))}
          </select>
          {categoryCreation && (
            <span className="product-category-create">
              <input
                type="text"
                aria-label={t('drawer.fields.newCategoryLabel')}
                placeholder={t('drawer.fields.newCategoryPlaceholder')}
                value={categoryCreation.text}
                onChange={(event) => categoryCreation.onText(event.target.value)}
              />
              <button type="button" className="button button--secondary" onClick={categoryCreation.onAdd}>
                {t('drawer.fields.addCategory')}
              </button>
            </span>
          )}
          {categoryCreation?.error && <small className="field-error">{categoryCreation.error}</small>}
        </div>
      </div>
      <ProductField label={t('drawer.fields.supplier')} form={form}>
        <SuggestionInput {...text('supplier')} suggestions={supplierSuggestions} placeholder={t('drawer.fields.supplierPlaceholder')} />
      </ProductField>
      <ProductField label={t('drawer.fields.color')} form={form}>
        <input type="text" {...plain('color')} placeholder={t('drawer.fields.colorPlaceholder')} />
      </ProductField>
      <ProductField label={t('drawer.fields.description')} form={form} wide>
        <textarea rows={3} {...plain('description')} placeholder={t('drawer.fields.descriptionPlaceholder')} />
      </ProductField>
    </div>
  );
}
