export const PRODUCT_CHANGED_MESSAGE = 'This product changed since you opened it. Reload and try again.';
export const PRODUCTS_UNREACHABLE_MESSAGE = 'Products service is unreachable.';
