// What other parts of the app may use of e-commerce; everything else stays inside.

export { EcommerceApp } from './app/EcommerceApp';
export { EcommerceAppRoute } from './app/EcommerceAppRoute';
