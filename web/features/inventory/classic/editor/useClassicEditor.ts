import { useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import type { Language } from '../../../../core/i18n/language';
import type { ClassicProduct } from '../api/ClassicProduct';
import { createProduct, updateProduct, uploadProductImage } from '../api/classicProductsApi';
import { normalizeClassicProduct } from '../api/normalizeClassicProduct';
import { getCatalogProvider } from '../catalog/getCatalogProvider';
import { useLeavePrompt } from '../../../../core/ui/useLeavePrompt';
import { optimizeImage } from '../images/optimizeImage';
import type { PendingImage } from '../images/PendingImage';
import { fillFromCatalog, fillFromExistingProduct, pageProductWithModelSerial } from './autofillFills';
import { formFromProduct, type ClassicEditorForm } from './classicEditorForm';
import { lookupFailureMessage } from './lookupFailureMessage';
import { pendingImagesOf, revokePendingImages } from './pendingImages';
import { productBody, type EditorMode } from './productBody';
import { partialImageFailureText, saveFailureText, saveProduct } from './saveProduct';
import { validateProductForm, type FieldErrors } from './validateProductForm';

export type ViewMode = 'list' | EditorMode;

interface EditorPage {
  products: ClassicProduct[];
  setPageError: (text: string | null) => void;
  fetchProducts: () => Promise<void>;
}

export const languageOf = (language: string | undefined): Language => (language?.startsWith('es') ? 'es' : 'en');

/** The add and edit form of the older inventory page: its state, autofill and save. */
export function useClassicEditor(page: EditorPage) {
  const { t, i18n } = useTranslation();
  const [viewMode, setViewMode] = useState<ViewMode>('list');
  const [editingProduct, setEditingProduct] = useState<ClassicProduct | null>(null);
  const [form, setForm] = useState<ClassicEditorForm>(() => formFromProduct(null, 'en'));
  const [fieldErrors, setFieldErrors] = useState<FieldErrors>({});
  const [autofillMessage, setAutofillMessage] = useState<string | null>(null);
  const [brand, setBrand] = useState('');
  const [lookupRunning, setLookupRunning] = useState(false);
  // Set before the first await, so a second trigger during a lookup is dropped; a reset starts a new ticket.
  const lookupGuard = useRef(false);
  const lookupTicket = useRef(0);
  const formNow = useRef(form);
  formNow.current = form;
  const [catalogImages, setCatalogImages] = useState<string[]>([]);
  const [pendingImages, setPendingImages] = useState<PendingImage[]>([]);
  const [busy, setBusy] = useState(false);
  const [categoryPanelKey, setCategoryPanelKey] = useState(0);
  useLeavePrompt(busy);

  const emptyImages = () => {
    setCatalogImages([]);
    setPendingImages((images) => {
      revokePendingImages(images);
      return [];
    });
  };

  const endLookup = () => {
    lookupTicket.current += 1;
    lookupGuard.current = false;
    setLookupRunning(false);
  };

  const resetEditorForm = (product: ClassicProduct | null) => {
    setForm(formFromProduct(product, languageOf(i18n.language)));
    setFieldErrors({});
    setAutofillMessage(null);
    setBrand('');
    emptyImages();
    endLookup();
    setCategoryPanelKey((key) => key + 1);
  };

  const openCreate = () => {
    resetEditorForm(null);
    setEditingProduct(null);
    setViewMode('create');
  };

  const openEdit = (product: ClassicProduct) => {
    const normalized = normalizeClassicProduct(product);
    resetEditorForm(normalized);
    setEditingProduct(normalized);
    setViewMode('edit');
  };

  const cancel = () => {
    setViewMode('list');
    setEditingProduct(null);
    setAutofillMessage(null);
    setBrand('');
    emptyImages();
    endLookup();
  };

  const change = (changes: Partial<ClassicEditorForm>) => setForm((current) => ({ ...current, ...changes }));
  const clearFieldError = (field: keyof FieldErrors) =>
    setFieldErrors((errors) => (errors[field] ? { ...errors, [field]: undefined } : errors));

  const autofillFromModelSerial = async (text: string) => {
    if (viewMode !== 'create') return;
    const serial = text.trim();
    if (!serial) {
      setAutofillMessage(null);
      return;
    }
    const existing = pageProductWithModelSerial(page.products, serial);
    if (existing) {
      const filled = fillFromExistingProduct(formNow.current, existing, serial);
      setForm(filled.form);
      setAutofillMessage(filled.message);
      return;
    }
    const provider = getCatalogProvider();
    const wantedBrand = brand.trim();
    if (!wantedBrand) {
      setAutofillMessage(
        `No existing product matched that model serial. Add a brand to look this up in ${provider.label}, or continue entering details manually.`,
      );
      return;
    }
    if (lookupGuard.current) return;
    lookupGuard.current = true;
    const ticket = lookupTicket.current;
    setLookupRunning(true);
    setAutofillMessage(`Looking up in ${provider.label}…`);
    try {
      const record = await provider.lookup({ brand: wantedBrand, model: serial });
      if (ticket !== lookupTicket.current) return;
      const filled = fillFromCatalog(formNow.current, record, provider.label);
      setForm(filled.form);
      setCatalogImages(filled.catalogImages);
      setAutofillMessage(filled.message);
    } catch (failure) {
      if (ticket === lookupTicket.current) setAutofillMessage(lookupFailureMessage(failure, provider.label));
    } finally {
      if (ticket === lookupTicket.current) endLookup();
    }
  };

  const submit = async () => {
    const errors = validateProductForm(form, t('errors.color.tooLong'));
    setFieldErrors(errors);
    if (Object.values(errors).some(Boolean)) return;
    setBusy(true);
    page.setPageError(null);
    try {
      const mode: EditorMode = editingProduct ? 'edit' : 'create';
      const outcome = await saveProduct(
        {
          body: productBody(form, mode),
          editingId: editingProduct?.product_id ?? null,
          editingVersion: editingProduct?.row_version,
          catalogImages,
          pendingImages,
        },
        { createProduct, updateProduct, uploadProductImage, optimizeImage },
      );
      emptyImages();
      setViewMode('list');
      setEditingProduct(null);
      void page.fetchProducts();
      if (outcome.failures > 0) page.setPageError(partialImageFailureText(outcome));
    } catch (failure) {
      page.setPageError(saveFailureText(failure));
    } finally {
      setBusy(false);
    }
  };

  return {
    viewMode,
    editingProduct,
    form,
    change,
    fieldErrors,
    clearFieldError,
    autofillMessage,
    setAutofillMessage,
    brand,
    setBrand,
    lookupRunning,
    catalogImages,
    pendingImages,
    addPendingImages: (files: File[]) => setPendingImages((images) => [...images, ...pendingImagesOf(files)]),
    removePendingImage: (id: string) =>
      setPendingImages((images) => {
        revokePendingImages(images.filter((image) => image.id === id));
        return images.filter((image) => image.id !== id);
      }),
    busy,
    categoryPanelKey,
    openCreate,
    openEdit,
    cancel,
    autofillFromModelSerial,
    submit,
  };
}

export type ClassicEditorState = ReturnType<typeof useClassicEditor>;
